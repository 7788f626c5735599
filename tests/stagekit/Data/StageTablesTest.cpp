/*
 * Checks how Data::StageTables turns its CSV tables into data and how it refuses a faulty one.
 * Each test swaps the text of one table and leaves the other files to the shared test resources,
 * so the outcome can be laid to that table. The tables are read while the object is built, so a
 * fault shows as an exception from the constructor.
 */
#include "stagekit/Data/StageTables.h"

#include "support/Play.h"

#include <gmock/gmock.h>

namespace {

/// The build's resources with one table replaced.
struct OneTableReplaced final : platform::Resources {
    // The path must equal the one that is asked for, as with "block" giving
    // Properties/Stages/block-1.csv. Otherwise the usual table is read.
    OneTableReplaced(const std::string& kind, std::string content)
        : replaced("Properties/Stages/" + kind + "-1.csv"), content(std::move(content)) {}

    std::string readFile(const std::string& path) override {
        return path == replaced ? content : support::resources().readFile(path);
    }
    const platform::Picture& loadPicture(const std::string& path) override {
        return support::resources().loadPicture(path);
    }
    double textWidth(const std::string& /*font*/, std::string_view /*line*/) override { return 0; }
    double lineHeight(const std::string& /*font*/) override { return 0; }

    std::string replaced;
    std::string content;
};

TEST(StageTables, BlocksOfALayoutNeedNotBeAdjacent) {
    // A row of layout 1 splits layout 2, so the second box shows that reading goes on past the
    // gap.
    OneTableReplaced resources("block", "layout,x,y,w,h,xd,yd\n2,10,20,30,40,0,0\n1,1,1,1,1,0,0\n2,50,60,70,80,0,0\n");
    const Data::StageTables tables(resources);
    const auto blocks = tables.blocks(2);
    ASSERT_EQ(blocks.size(), 2U);
    EXPECT_EQ(blocks[1].box, (platform::Box{50, 60, 70, 80}));
    EXPECT_TRUE(tables.blocks(3).empty());
}

TEST(StageTables, FaultyTableEndsTheStartWithItsName) {
    const std::string stage = "next,mobs,percentage,mobCount\n";
    const std::string mob = "name,class,speed,reward,size\n";
    // Semicolons part a list within a cell: "3,1;2,1,3" names mobs 1 and 2 but gives one weight.
    const std::vector<std::array<std::string, 3>> cases{
        {"stage", stage, "no rows"},
        {"stage", stage + "0,1,1,3", "next"},
        {"stage", stage + "3,1;99,1;1,3", "type 99"},
        {"stage", stage + "3,1;2,1,3", "one weight"},
        {"stage", stage + "3,1;2,0;0,3", "weights"},
        {"stage", stage + "3,1,1,3;16", "mobCount"},
        {"mob", mob + "bat,7,1000,1,20", "class 7"},
        {"mob", mob + "bat,1,0,1,20", "speed"},
        {"block", "layout,x,y,w,h,xd,yd\n15,0,0,1,1,0,0", "layout 15"},
        {"cloak", "cost,c1,c2,c3\n100,0,256,0", "c2"},
        {"hat", "price\n100", "cost"},
    };
    for (const auto& [kind, content, fault] : cases) {
        OneTableReplaced resources(kind, content);
        // The tables are built inside the lambda so that the matcher catches the exception.
        EXPECT_THAT([&] { Data::StageTables{resources}; },
                    testing::ThrowsMessage<platform::ResourceError>(
                        testing::AllOf(testing::HasSubstr(resources.replaced), testing::HasSubstr(fault))));
    }
}

} // namespace
