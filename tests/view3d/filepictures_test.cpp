// The files' pictures in shared atlas pages: the nearest files asked for
// once, pictures placed as they come and uploaded a few at a time, shared
// under one key, and cells given back by pictures no longer wanted.
#include "view3d/filepictures.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

struct RecordingSource : FilePictureSource {
    void Want(std::span<const WantedFile> files) override
    {
        ++calls;
        for (const WantedFile &file : files)
            asked[file.path] = file.rank;
    }
    void Forget() override { ++forgotten; }
    std::map<std::string, double> asked;
    int forgotten = 0;
    int calls = 0;
};

struct Uploaded {
    int page, x, y, width, height;
};

QImage Filled(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

// One page of 8 x 8 pixels cut into four cells of 4: four files show a
// picture at once; two uploads a call.
struct FilePicturesTest : ::testing::Test {
    std::vector<WantedFile> Files(std::initializer_list<std::pair<const char *, double>> ranked)
    {
        std::vector<WantedFile> files;
        for (auto [path, rank] : ranked)
            files.push_back({path, rank});
        return files;
    }
    void Want(std::initializer_list<std::pair<const char *, double>> ranked)
    {
        source.asked.clear();
        pictures.Want(Files(ranked), source);
    }

    std::vector<Uploaded> uploads;
    FilePictures pictures{{8, 1, 4, 2}, [this](int page, int x, int y, const QImage &picture) {
                              EXPECT_EQ(picture.format(), QImage::Format_RGBA8888);
                              uploads.push_back({page, x, y, picture.width(), picture.height()});
                          }};
    RecordingSource source;
};

TEST_F(FilePicturesTest, TheNearestFilesAreAskedForOnceWithTheirRanks)
{
    ASSERT_EQ(pictures.Capacity(), 4);
    Want({{"/d/e", 5}, {"/d/a", 1}, {"/d/d", 4}, {"/d/b", 2}, {"/d/f", 6}, {"/d/c", 3}});
    EXPECT_EQ(source.asked, (std::map<std::string, double>{{"/d/a", 1}, {"/d/b", 2}, {"/d/c", 3}, {"/d/d", 4}}));
    EXPECT_EQ(source.calls, 1) << "all in one call";
    Want({{"/d/a", 0.5}, {"/d/b", 2}, {"/d/c", 3}, {"/d/d", 4}});
    EXPECT_TRUE(source.asked.empty()) << "asked already, not yet answered";
    EXPECT_EQ(source.calls, 1) << "nothing to ask, no call";
}

// A picture is found once uploaded, at most two a call, the first come
// first; each keeps its proportions, a larger one fitted into its cell.
TEST_F(FilePicturesTest, PicturesAreUploadedAFewAtATimeAndFoundOnceUploaded)
{
    Want({{"/d/a", 1}, {"/d/b", 2}, {"/d/c", 3}});
    pictures.Show("/d/a", "/d/a", Filled(4, 2, qRgb(255, 0, 0)));
    pictures.Show("/d/b", "/d/b", Filled(3, 4, qRgb(0, 255, 0)));
    pictures.Show("/d/c", "/d/c", Filled(16, 8, qRgb(0, 0, 255)));
    EXPECT_EQ(pictures.Find("/d/a"), nullptr) << "not yet uploaded";
    EXPECT_EQ(pictures.UploadWaiting(), 2);
    ASSERT_NE(pictures.Find("/d/a"), nullptr);
    ASSERT_NE(pictures.Find("/d/b"), nullptr);
    EXPECT_EQ(pictures.Find("/d/c"), nullptr);
    EXPECT_EQ(pictures.UploadWaiting(), 1);
    EXPECT_EQ(pictures.UploadWaiting(), 0);
    ASSERT_EQ(uploads.size(), 3u);
    EXPECT_EQ(uploads[2].width, 4);
    EXPECT_EQ(uploads[2].height, 2) << "fitted into the cell, proportions kept";

    struct Case {
        const char *path;
        float width, height;
    };
    for (const Case &c : {Case{"/d/a", 1, 0.5f}, Case{"/d/b", 0.75f, 1}, Case{"/d/c", 1, 0.5f}}) {
        const FilePictureLook *look = pictures.Find(c.path);
        ASSERT_NE(look, nullptr) << c.path;
        EXPECT_FLOAT_EQ(look->width, c.width) << c.path;
        EXPECT_FLOAT_EQ(look->height, c.height) << c.path;
        EXPECT_EQ(look->page, 0);
        EXPECT_GT(look->span.u1, look->span.u0);
        EXPECT_GT(look->span.v1, look->span.v0);
    }
    // No two pictures share a cell.
    for (size_t i = 0; i < uploads.size(); ++i)
        for (size_t j = i + 1; j < uploads.size(); ++j)
            EXPECT_FALSE(uploads[i].x == uploads[j].x && uploads[i].y == uploads[j].y) << i << " " << j;
}

// Files of one type share its icon: one cell and one upload; a file with
// no picture shows none and is not asked for again.
TEST_F(FilePicturesTest, FilesUnderOneKeyShareAPictureAndAFileWithoutOneIsNotAskedAgain)
{
    Want({{"/d/a.pdf", 1}, {"/d/b.pdf", 2}, {"/d/c.xyz", 3}});
    pictures.Show("/d/a.pdf", "type:application/pdf", Filled(4, 4, qRgb(9, 9, 9)));
    pictures.Show("/d/b.pdf", "type:application/pdf", Filled(4, 4, qRgb(9, 9, 9)));
    pictures.Show("/d/c.xyz", "type:application/x-xyz", QImage());
    EXPECT_EQ(pictures.UploadWaiting(), 1);
    ASSERT_NE(pictures.Find("/d/a.pdf"), nullptr);
    ASSERT_NE(pictures.Find("/d/b.pdf"), nullptr);
    EXPECT_EQ(pictures.Find("/d/a.pdf")->span.u0, pictures.Find("/d/b.pdf")->span.u0);
    EXPECT_EQ(pictures.Find("/d/c.xyz"), nullptr);
    Want({{"/d/a.pdf", 1}, {"/d/b.pdf", 2}, {"/d/c.xyz", 3}});
    EXPECT_TRUE(source.asked.empty());
}

// The camera moved on: the answer for a file no longer among the nearest
// is dropped, and the file asked for again once it is near again. Pictures
// of files no longer wanted give their cells to the new nearest ones, the
// least lately wanted first; a wanted picture keeps its cell.
TEST_F(FilePicturesTest, CellsGoToTheNearestFilesAndLateAnswersForFarOnesAreDropped)
{
    Want({{"/d/a", 1}, {"/d/b", 2}, {"/d/c", 3}, {"/d/d", 4}, {"/d/late", 5}});
    for (const char *path : {"/d/a", "/d/b", "/d/c"})
        pictures.Show(path, path, Filled(4, 4, qRgb(1, 2, 3)));
    while (pictures.UploadWaiting() > 0) {
    }
    // d and late move away; e, f come near, then c leaves too.
    Want({{"/d/a", 1}, {"/d/b", 2}, {"/d/c", 3}, {"/d/e", 4}, {"/d/late", 9}});
    EXPECT_EQ(source.asked, (std::map<std::string, double>{{"/d/e", 4}}));
    Want({{"/d/a", 1}, {"/d/b", 2}, {"/d/e", 4}, {"/d/f", 5}, {"/d/c", 9}});
    pictures.Show("/d/late", "/d/late", Filled(4, 4, qRgb(1, 2, 3)));
    pictures.Show("/d/e", "/d/e", Filled(4, 4, qRgb(1, 2, 3)));
    pictures.Show("/d/f", "/d/f", Filled(4, 4, qRgb(1, 2, 3)));
    while (pictures.UploadWaiting() > 0) {
    }
    EXPECT_EQ(pictures.Find("/d/late"), nullptr) << "dropped: not among the nearest when it came";
    for (const char *shown : {"/d/a", "/d/b", "/d/e", "/d/f"})
        EXPECT_NE(pictures.Find(shown), nullptr) << shown;
    EXPECT_EQ(pictures.Find("/d/c"), nullptr) << "its cell went to a nearer file";
    EXPECT_EQ(pictures.PagesInUse(), 1);

    Want({{"/d/late", 1}, {"/d/c", 2}, {"/d/a", 3}, {"/d/b", 4}});
    EXPECT_EQ(source.asked, (std::map<std::string, double>{{"/d/late", 1}, {"/d/c", 2}}));
}

TEST_F(FilePicturesTest, ClearingForgetsEveryFileAndGivesTheCellsBack)
{
    Want({{"/d/a", 1}, {"/d/b", 2}});
    pictures.Show("/d/a", "/d/a", Filled(4, 4, qRgb(1, 2, 3)));
    pictures.Show("/d/b", "/d/b", Filled(4, 4, qRgb(1, 2, 3)));
    pictures.UploadWaiting();
    pictures.Clear();
    EXPECT_EQ(pictures.PagesInUse(), 0);
    EXPECT_EQ(pictures.Waiting(), 0u);
    EXPECT_EQ(pictures.Find("/d/a"), nullptr);
    pictures.Show("/d/b", "/d/b", Filled(4, 4, qRgb(1, 2, 3)));  // a late answer of before
    EXPECT_EQ(pictures.Waiting(), 0u);
    Want({{"/d/a", 1}, {"/d/b", 2}});
    EXPECT_EQ(source.asked.size(), 2u);
}

}  // namespace
