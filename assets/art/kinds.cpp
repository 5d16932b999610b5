// The eleven kinds: colours and markings over the shared poses.
#include <stdexcept>

#include "cat.h"
#include "palette.h"

namespace art {
namespace {

// Kind 10 keeps its cream shades off the 216-colour cube; it has a palette of its own.
constexpr Rgb HimalayanCream{250, 238, 212};
constexpr Rgb HimalayanShade{226, 208, 178};
constexpr Rgb HimalayanPoint{104, 70, 48};
constexpr Rgb HimalayanOutline{70, 46, 34};

// The table is sized before any reference is taken, since growing it would leave those references
// dangling. The index is the kind number, so kinds[7] ends up in cat07.bmp. A field not assigned
// in a block keeps the value Kind starts with.
std::vector<Kind> MakeKinds()
{
    std::vector<Kind> kinds(KindCount);

    Kind& black = kinds[0];
    black.outline = Cube(2, 2, 2);
    black.coat = Cube(0, 0, 0);
    // Equal to the coat, so shading cannot stand out; the lighter outline and sheen are what
    // differ from it.
    black.shade = Cube(0, 0, 0);
    black.sheen = Cube(2, 2, 2);
    black.innerEar = Cube(2, 1, 1);
    // The one kind whose two irises differ; the others assign the same colour to both.
    black.nearIris = Cube(5, 3, 0);
    black.farIris = Cube(1, 3, 5);
    black.nose = Cube(4, 2, 2);
    black.eyeRim = Cube(1, 1, 1);

    Kind& ginger = kinds[1];
    ginger.outline = Cube(2, 1, 0);
    ginger.coat = Cube(5, 3, 1);
    ginger.shade = Cube(4, 2, 0);
    ginger.bib = Cube(5, 5, 4);
    ginger.paws = White;
    ginger.innerEar = Cube(3, 3, 3);
    ginger.nearIris = Cube(2, 4, 0);
    ginger.farIris = Cube(2, 4, 0);
    ginger.nose = Cube(5, 3, 3);
    ginger.eyeRim = Cube(2, 1, 0);

    Kind& abyssinian = kinds[2];
    abyssinian.outline = Cube(1, 0, 0);
    abyssinian.coat = Cube(3, 2, 1);
    abyssinian.shade = Cube(2, 1, 0);
    abyssinian.belly = Cube(5, 4, 3);
    abyssinian.tailTip = Cube(1, 0, 0);
    abyssinian.innerEar = Cube(5, 3, 3);
    abyssinian.nearIris = Cube(4, 2, 0);
    abyssinian.farIris = Cube(4, 2, 0);
    abyssinian.nose = Cube(5, 3, 3);
    abyssinian.eyeRim = Cube(1, 0, 0);

    Kind& shorthair = kinds[3];
    shorthair.outline = Cube(1, 1, 1);
    shorthair.coat = Cube(4, 4, 4);
    shorthair.shade = Cube(3, 3, 3);
    // The pattern and its colour are separate fields, so a striped kind sets both.
    shorthair.stripes = Stripes::Tiger;
    shorthair.stripe = Cube(1, 1, 1);
    shorthair.bib = White;
    shorthair.muzzle = White;
    shorthair.innerEar = Cube(5, 4, 4);
    shorthair.nearIris = Cube(1, 3, 5);
    shorthair.farIris = Cube(1, 3, 5);
    shorthair.nose = Cube(5, 3, 3);
    shorthair.eyeRim = Cube(1, 1, 1);

    Kind& brown = kinds[4];
    brown.outline = Cube(0, 0, 0);
    brown.coat = Cube(2, 2, 2);
    brown.shade = Cube(1, 1, 1);
    brown.stripes = Stripes::Tabby;
    // Same colour as the shade, so a stripe cannot be told from shaded coat, only from the lighter
    // coat.
    brown.stripe = Cube(1, 1, 1);
    brown.paws = White;
    // Values are matched by position: the part, four numbers, then the colour. All three patches
    // share one colour.
    brown.patches = {{Part::Torso, -0.3, -0.35, 0.3, 0.35, Cube(3, 3, 1)},
                     {Part::Torso, 0.45, 0.1, 0.25, 0.3, Cube(3, 3, 1)},
                     {Part::Head, -0.45, -0.55, 0.3, 0.28, Cube(3, 3, 1)}};
    brown.innerEar = Cube(4, 3, 3);
    brown.nearIris = Cube(5, 3, 0);
    brown.farIris = Cube(5, 3, 0);
    brown.nose = Cube(4, 2, 2);
    brown.eyeRim = Cube(0, 0, 0);

    Kind& siamese = kinds[5];
    siamese.outline = Cube(1, 1, 0);
    siamese.coat = Cube(5, 5, 4);
    siamese.shade = Cube(4, 4, 3);
    siamese.points = Cube(2, 1, 0);
    // Set apart from the points although the colour is the same; changing one alone makes the paws
    // differ from the points.
    siamese.paws = Cube(2, 1, 0);
    siamese.innerEar = Cube(3, 2, 2);
    siamese.nearIris = Cube(1, 2, 5);
    siamese.farIris = Cube(1, 2, 5);
    siamese.nose = Cube(3, 1, 1);
    siamese.eyeRim = Cube(0, 0, 0);

    Kind& chinchilla = kinds[6];
    chinchilla.outline = Cube(3, 3, 3);
    chinchilla.coat = White;
    // Coat and shade are both white, so the sheen has to be darker than the coat here, the
    // opposite of kind 0.
    chinchilla.shade = White;
    chinchilla.sheen = Cube(4, 4, 4);  // the silver tipping
    chinchilla.innerEar = Cube(5, 4, 4);
    chinchilla.nearIris = Cube(0, 4, 1);
    chinchilla.farIris = Cube(0, 4, 1);
    chinchilla.nose = Cube(5, 3, 3);
    chinchilla.eyeRim = Cube(2, 2, 2);
    // Set for kinds 6 and 10; the rest keep the default.
    chinchilla.fluff = 1.6;

    Kind& tabby = kinds[7];
    tabby.outline = Cube(2, 1, 0);
    tabby.coat = Cube(5, 4, 0);
    tabby.shade = Cube(4, 3, 0);
    // The variable's name does not match the pattern: this kind uses Tiger, while Stripes::Tabby
    // belongs to kind 4.
    tabby.stripes = Stripes::Tiger;
    tabby.stripe = Cube(2, 1, 0);
    tabby.belly = Cube(5, 5, 3);
    tabby.innerEar = Cube(5, 3, 3);
    tabby.nearIris = Cube(5, 0, 0);
    tabby.farIris = Cube(5, 0, 0);
    tabby.nose = Cube(5, 3, 3);
    tabby.eyeRim = Cube(2, 1, 0);

    Kind& calico = kinds[8];
    calico.outline = Cube(1, 1, 1);
    calico.coat = White;
    calico.shade = White;
    // Two colours alternate over torso, haunch, head and tail. The tail entries leave their second
    // and fourth numbers at 0, where the other parts use all four.
    calico.patches = {{Part::Torso, -0.35, -0.45, 0.42, 0.45, Cube(5, 3, 0)},
                      {Part::Torso, 0.35, -0.55, 0.3, 0.35, Cube(1, 0, 0)},
                      {Part::Haunch, -0.1, -0.2, 0.55, 0.5, Cube(1, 0, 0)},
                      {Part::Head, -0.55, -0.6, 0.5, 0.5, Cube(5, 3, 0)},
                      {Part::Head, 0.5, -0.8, 0.45, 0.4, Cube(1, 0, 0)},
                      {Part::Tail, 0.35, 0, 0.15, 0, Cube(5, 3, 0)},
                      {Part::Tail, 0.85, 0, 0.15, 0, Cube(1, 0, 0)}};
    calico.innerEar = Cube(5, 4, 4);
    calico.nearIris = Cube(2, 1, 0);
    calico.farIris = Cube(2, 1, 0);
    calico.nose = Cube(5, 3, 3);
    calico.eyeRim = Cube(0, 0, 0);

    Kind& blue = kinds[9];
    blue.outline = Cube(1, 1, 1);
    // Blue sits one cube step above red and green, and the shade lowers all three by one, which
    // keeps the tint.
    blue.coat = Cube(2, 2, 3);
    blue.shade = Cube(1, 1, 2);
    blue.innerEar = Cube(5, 3, 4);
    blue.nearIris = Cube(1, 5, 1);
    blue.farIris = Cube(1, 5, 1);
    blue.nose = Cube(4, 3, 4);
    blue.eyeRim = Cube(1, 1, 2);

    Kind& himalayan = kinds[10];
    // Every colour of this kind is a literal or Black, not a Cube value. EncodeBmp8 throws on a
    // colour missing from the palette it is given, so a shade changed here must also be in the
    // palette that PaletteFor returns for kind 10.
    himalayan.outline = HimalayanOutline;
    himalayan.coat = HimalayanCream;
    himalayan.shade = HimalayanShade;
    himalayan.points = HimalayanPoint;
    himalayan.paws = HimalayanPoint;
    himalayan.innerEar = Rgb{196, 140, 128};
    himalayan.nearIris = Rgb{60, 130, 230};
    himalayan.farIris = Rgb{60, 130, 230};
    himalayan.nose = Rgb{150, 90, 80};
    himalayan.eyeRim = Black;
    himalayan.fluff = 1.6;
    return kinds;
}

}  // namespace

const Kind& KindOf(int kind)
{
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the returned reference.
    static const std::vector<Kind> kinds = MakeKinds();
    // Checked before the cast below, which would turn -1 into a huge index.
    if (kind < 0 || kind >= KindCount) throw std::out_of_range("no such kind");
    return kinds[static_cast<size_t>(kind)];
}

}  // namespace art
