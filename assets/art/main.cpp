// The art generator: tavorin_art OUTPUT_DIR [CONTACT_SHEET_COPY]
#include <cstdio>
#include <exception>
#include <filesystem>

#include "generate.h"

// Generates all pictures into the folder given first, then copies the contact sheet to the second
// path if there is one; a wrong argument count returns 2, a caught exception 1.
int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [CONTACT_SHEET_COPY]\n", argv[0]);
        return 2;
    }
    try {
        art::GenerateAll(argv[1]);
        if (argc == 3)
            std::filesystem::copy_file(std::filesystem::path(argv[1]) / art::ContactSheetFile, argv[2],
                                       std::filesystem::copy_options::overwrite_existing);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavorin_art: %s\n", e.what());
        return 1;
    }
    return 0;
}
