/*
 * Checks that loading pictures as a group gives the same result as loading them singly, and that a
 * failure names the right file. The fixture fills a temporary folder anew for each test, and the
 * tests open their own ResourceFolder on it.
 */
#include "backend/ResourceFolder.h"

#include "backend/Files.h"
#include "drive/TemporaryFolder.h"
#include "platform/ResourceError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using backend::ResourceFolder;

/// A folder with two real pictures, one of them twice, and a file that only bears a picture's name.
class ResourceFolderTest : public testing::Test {
protected:
    ResourceFolderTest() {
        const fs::path installed = backend::installedResources();
        fs::copy_file(installed / "Res/icon.png", folder.path() / "a.png");
        fs::copy_file(installed / "Res/UIs/arrow.png", folder.path() / "b.png");
        backend::replaceWhole(folder.path() / "bad.png", "not a picture", backend::Durability::cached);
    }

    drive::TemporaryFolder folder;
};

TEST_F(ResourceFolderTest, LoadsSeveralPicturesAsItLoadsOne) {
    ResourceFolder oneByOne(folder.path());
    ResourceFolder together(folder.path());
    const platform::Picture& early = together.loadPicture("a.png");
    // Asks for one picture twice and for another that is loaded already; neither may disturb the
    // reference taken above.
    together.loadPictures({"b.png", "a.png", "b.png"});

    EXPECT_EQ(&together.loadPicture("a.png"), &early) << "what was loaded stays where it is";
    for (const std::string path : {"a.png", "b.png"}) {
        const platform::Picture& expected = oneByOne.loadPicture(path);
        const platform::Picture& loaded = together.loadPicture(path);
        EXPECT_EQ(loaded.width, expected.width);
        EXPECT_EQ(loaded.height, expected.height);
        EXPECT_EQ(ResourceFolder::bitmapOf(loaded).pixels, ResourceFolder::bitmapOf(expected).pixels) << path;
    }
}

TEST_F(ResourceFolderTest, NamesTheFirstPictureThatCannotBeLoaded) {
    ResourceFolder resources(folder.path());
    // Turns the outcome into text, so that a load which throws nothing fails the comparison too.
    const auto messageOf = [&](const std::vector<std::string>& paths) {
        try {
            resources.loadPictures(paths);
        } catch (const platform::ResourceError& error) {
            return std::string(error.what());
        }
        return std::string("nothing was thrown");
    };
    EXPECT_THAT(messageOf({"a.png", "bad.png", "gone.png"}), testing::StartsWith("bad.png: "));
    // The same two faults in the other order: the place in the list decides which is named, not
    // the kind of fault.
    EXPECT_THAT(messageOf({"a.png", "gone.png", "bad.png"}), testing::StartsWith("gone.png: the file is missing"));
    // A failed group leaves the folder usable for the good pictures.
    EXPECT_NO_THROW(resources.loadPictures({"a.png", "b.png"}));
}

} // namespace
