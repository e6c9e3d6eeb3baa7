// The scene view built on its own over a navigator: the places it keeps
// beside the navigator's records follow the navigator's signals.
#include "view3d/sceneview.h"

#include "model/sorting.h"
#include "tests/support/scene_insides.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_drives.h"

#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct SceneViewAlone : ::testing::Test {
    SceneViewAlone()
    {
        dir.AddDir("inner");
        dir.AddFile("b.txt", 100);
        dir.AddFile("a.txt", 300);
        dir.AddFile("c.txt", 200);
        Insides(view).Resources().dirTexture = 7;
        Insides(view).Resources().fileTexture = 9;
        nav.FindDrives();
    }

    int IndexOf(const std::string &name) const
    {
        for (int i = 0; i < nav.Listing().count; ++i)
            if (nav.Listing().items[size_t(i)]->name == name)
                return i;
        return -1;
    }

    const EntryPlace &PlaceOf(const std::string &name) const
    {
        return view.Places().entries[size_t(IndexOf(name))];
    }

    ScratchDir dir;
    Navigator nav{TestDrives()};
    QWidget client;
    SceneView view{nav, client};
};

TEST_F(SceneViewAlone, EveryEntryReadGetsAPlaceAndTheTextureOfItsKind)
{
    ASSERT_TRUE(nav.OpenDirectoryOn(0, dir.Path()));
    const ListingModel &listing = nav.Listing();
    ASSERT_EQ(listing.count, 5);  // "..", inner and three files
    ASSERT_GE(int(view.Places().entries.size()), listing.count);
    for (int i = 0; i < listing.count; ++i)
        EXPECT_EQ(view.Places().entries[size_t(i)].texture, listing.items[size_t(i)]->IsDirectory() ? 7 : 9)
            << listing.items[size_t(i)]->name;
    // The entries fly out of the view's anchor to their places in the layout.
    for (int i = 0; i < listing.count; ++i)
        EXPECT_EQ(view.Places().entries[size_t(i)].drawPos, view.ViewAnchor(ViewNumber::First)) << i;
    EXPECT_NE(PlaceOf("a.txt").layoutPos, PlaceOf("b.txt").layoutPos);
}

TEST_F(SceneViewAlone, ADirectoryEnteredStandsOnTheTrailAtTheAnchorDrawnWhereItsEntryWas)
{
    ASSERT_TRUE(nav.OpenDirectoryOn(0, dir.Path()));
    const int depth = nav.Depth();
    nav.SelectEntry(IndexOf("inner"));
    EntryPlace &inner = Insides(view).Places().entries[size_t(IndexOf("inner"))];
    inner.drawPos = {3, 4, 5};
    view.Input().ActOnCurrentObject();
    ASSERT_EQ(nav.Depth(), depth + 1);
    const Place &record = view.Places().trail[size_t(depth)];
    EXPECT_EQ(record.layoutPos, view.ViewAnchor(ViewNumber::First));
    EXPECT_EQ(record.layoutPos, inner.layoutPos) << "the entry's place became the anchor";
    EXPECT_EQ(record.drawPos, (Vec3{3, 4, 5}));

    // Back in the parent the directory left stands at its place at once.
    nav.GoBack();
    ASSERT_EQ(nav.Depth(), depth);
    ASSERT_EQ(nav.Current().name, "inner");
    const EntryPlace &left = view.Places().entries[size_t(nav.CurrentIndex())];
    EXPECT_EQ(left.drawPos, left.layoutPos);
}

TEST_F(SceneViewAlone, ASortMovesEachPlaceWithItsEntry)
{
    ASSERT_TRUE(nav.OpenDirectoryOn(0, dir.Path()));
    std::vector<std::string> names;
    for (int i = 0; i < nav.Listing().count; ++i) {
        names.push_back(nav.Listing().items[size_t(i)]->name);
        Insides(view).Places().entries[size_t(i)].drawPos = {float(i), 0, 0};
    }
    nav.SortListing(SortKey::Size);
    ASSERT_NE(IndexOf("a.txt"), std::find(names.begin(), names.end(), "a.txt") - names.begin())
        << "the sort moved a.txt";
    for (size_t before = 0; before < names.size(); ++before)
        EXPECT_EQ(PlaceOf(names[before]).drawPos, (Vec3{float(before), 0, 0})) << names[before];
}

TEST_F(SceneViewAlone, TheDrivesAndATrailBuiltFromAPathStandAtTheirPlaces)
{
    const ScenePlaces &places = view.Places();
    EXPECT_EQ(places.drives.drawPos[0], (Vec3{})) << "the drives start at the origin";
    EXPECT_EQ(places.drives.layoutPos[0], (Vec3{}));
    ASSERT_TRUE(nav.OpenDirectoryOn(0, dir.Path()));
    const float gap = view.Layout().levelGap;
    for (int k = 0; k < nav.Depth(); ++k) {
        EXPECT_EQ(places.trail[size_t(k)].layoutPos, (Vec3{0, 0, -gap * float(k)})) << k;
        EXPECT_EQ(places.trail[size_t(k)].drawPos, places.trail[size_t(k)].layoutPos) << k;
    }
}

}  // namespace
