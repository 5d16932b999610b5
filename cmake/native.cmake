# Native build: the pure logic under sanitizers, its unit tests, and the art generator.
find_package(GTest REQUIRED)
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=address,undefined)
enable_testing()
add_subdirectory(assets)
add_subdirectory(tests/unit)
