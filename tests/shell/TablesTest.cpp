/*
 * Writes small CSV tables into a temporary folder and loads them through PropertyManager, once to
 * check the converted values and then with one table spoiled at a time to check the error text.
 * The fixture keeps the good content of each table in a map; load() writes that map out before it
 * reads. A test changes the map and calls load() or fault() again. The good tables fit together,
 * since missions and maps refer to rows of other tables.
 */
#include "Fixture.h"

#include <gmock/gmock.h>

namespace {

using namespace Data;

std::string repeated(const std::string& line, int count) {
    std::string lines;
    for (int copy = 0; copy < count; ++copy) {
        lines += line;
    }
    return lines;
}

/// Small tables in a folder of their own.
class TablesTest : public testing::Test {
protected:
    // Writes all tables anew on each call, script to Res and the others to Properties. A kind
    // erased from the map keeps its old file, because nothing is deleted here.
    PropertyManager load() {
        for (const auto& [kind, content] : tables) {
            const std::string path = (kind == "script" ? "Res/" : "Properties/") + kind + "-1.csv";
            backend::replaceWhole(folder.path() / path, content, backend::Durability::cached);
        }
        return PropertyManager(resources);
    }

    // Turns the load into text for matching. Only a ResourceError is caught, so an exception of
    // another type fails the test by itself.
    std::string fault() {
        try {
            load();
        } catch (const platform::ResourceError& error) {
            return error.what();
        }
        return "no fault";
    }

    // In the first level's row below, blanks around 0.5 are ignored, "0;200" is a range, and the
    // empty part of "7;;8" is dropped. The other 70 rows all say level 2: a row is found by its
    // position, not by its level column.
    const std::string mapHeader = "level,time,seq,blockCount,mobCount,mobs\n";
    const std::string mobHeader = "class,speed,tile,frame,shield,range,attack,seq,mine,id\n";
    // A row for each of the 71 levels, 31 fruit kinds and 3 items.
    const std::string levels = mapHeader + "1, 0.5 ,3,0;200,6,7;;8\n" + repeated("2,1,3,0,1,7\n", 70);
    // Empty fields are dropped before the count is compared with the header, so "1,,10," has the
    // two fields 1 and 10.
    const std::string fruitHeader = "open,reward\n";
    const std::string fruits = fruitHeader + "1,,10,\n" + repeated("2,20\n", 30);
    const std::string itemHeader = "cost,timegap\n";
    const std::string items = itemHeader + repeated("200,8000\n", 3);
    // Built from the strings above, which must stay declared before it. The script table is split
    // at semicolons, so its text may hold a comma. Maps name a mob by its id (7 and 8), while a
    // mission's mob index follows the seq column: 13 is the last mob's seq, and a mission for mob
    // 7 is refused below.
    support::Files tables{
        {"script", "key;EN;KO\r\nhello;Hi, you;안녕\r\n"},
        {"map", levels},
        {"mission", "level,target,index,count,note\n2,fruit,1,3,a\n1,mob,13,0,b\n2,item,2,1,c"},
        {"mob", mobHeader + "1,90,1,1,0,0,0,11,0,7\n2,80.5,0,1,1,0,0,12,0,8\n4,70,1,0,0,1,1,13,1,7\n"},
        {"fruit", fruits},
        {"item", items}};
    // Must stay before resources, which is constructed from this folder's path.
    drive::TemporaryFolder folder;
    backend::ResourceFolder resources{folder.path()};
};

TEST_F(TablesTest, ConvertsFieldsListsAndGroups) {
    const PropertyManager properties = load();
    EXPECT_EQ(properties.getText("hello", "EN"), "Hi, you");
    EXPECT_EQ(properties.getText("hello", "KO"), "안녕");

    const auto& level = properties.getDataRow<MapRow>(1);
    // The time column is in minutes: 0.5 gives 30 s.
    EXPECT_EQ(level.time, 30s);
    // Up to 200 blocks and 6 mobs fill the 206 cells exactly. The same row with 7 mobs needs 207
    // and is refused in the next test.
    EXPECT_EQ(std::pair(level.blockCount.highest, level.mobCount.lowest), std::pair(200, 6));
    EXPECT_EQ(level.mobs, (std::vector{7, 8}));
    EXPECT_EQ(properties.getMob(7).class_, 4) << "the later row of an id wins";
    EXPECT_EQ(properties.getMob(8).speed, 80.5);
    EXPECT_EQ(properties.getProperty(1, &FruitRow::reward), 10);

    EXPECT_THAT(properties.getMissions(2),
                testing::ElementsAre(testing::Field(&MissionRow::target, MissionTarget::fruit),
                                     testing::Field(&MissionRow::target, MissionTarget::item)));
    // A level without missions gives an empty list, but a row past the last one is an error.
    EXPECT_TRUE(properties.getMissions(3).empty());
    EXPECT_THROW(properties.getDataRow<MapRow>(72), platform::ResourceError);
}

TEST_F(TablesTest, NamesTheFileTheLineAndTheFault) {
    const std::vector<std::array<std::string, 3>> cases{
        {"item", "", "item-1.csv, line 1: the line is blank"},
        {"item", "cost,timegap\n\r\n1,2\n", "item-1.csv, line 2: the line is blank"},
        {"item", "cost,timegap\n1,2\n1,2,3\n", "item-1.csv, line 3: 3 fields where the header has 2"},
        {"item", "cost\n", "item-1.csv, line 1: the column \"timegap\" is missing"},
        {"item", "cost,timegap\n12x,2\n", "item-1.csv, line 2: cost is not a number: \"12x\""},
        {"item", "cost,timegap\n1,nan\n", "item-1.csv, line 2: timegap is not a number: \"nan\""},
        {"item", "cost,timegap\n1e12,2\n", "item-1.csv, line 2: cost is too large"},
        {"script", "key;EN;KO\nhello;;안녕\n", "script-1.csv, line 2: 2 fields where the header has 3"},
        {"map", mapHeader + "1,1,1,5;4,1,7\n", "map-1.csv, line 2: the range blockCount is reversed"},
        {"map", mapHeader + "1,1,1,0,1,9\n", "map-1.csv, line 2: the mob id 9 is unknown"},
        {"map", mapHeader + "1,1,1,0,1,;\n", "map-1.csv, line 2: the list mobs is empty"},
        {"map", mapHeader + "1,1,1,0;200,7,7\n", "map-1.csv, line 2: blocks and mobs need more than the 206 cells"},
        {"mob", mobHeader + "5,90,1,1,0,0,0,11,0,7\n", "mob-1.csv, line 2: the mob class 5 is unknown"},
        {"mob", mobHeader + "1,0,1,1,0,0,0,11,0,7\n", "mob-1.csv, line 2: speed is not positive"},
        // Every level, kind and item is looked up in play, and every mission must name something that exists.
        {"map", levels.substr(0, levels.rfind("2,1")), "map-1.csv: it has no row 71, and 71 levels need one each"},
        {"fruit", fruitHeader + repeated("1,10\n", 30), "fruit-1.csv: it has no row 31, and 31 fruit kinds need"},
        {"item", itemHeader + repeated("1,2\n", 2), "item-1.csv: it has no row 3, and 3 items need one each"},
        {"mission", "level,target,index,count\n1,fruit,32,1\n", "mission-1.csv, line 2: there is no fruit 32"},
        {"mission", "level,target,index,count\n1,fruit,1,1\n1,item,0,1\n", "line 3: there is no item 0"},
        {"mission", "level,target,index,count\n1,mob,7,1\n", "mission-1.csv, line 2: there is no mob 7"},
    };
    for (const auto& [kind, content, expected] : cases) {
        // The good content is put back after the check, so the next case meets a single spoiled
        // table.
        const std::string good = std::exchange(tables[kind], content);
        EXPECT_THAT(fault(), testing::HasSubstr(expected));
        tables[kind] = good;
    }
    // The file and its map entry must both go, as load() would write the file again from the
    // entry. Nothing is restored here, so this has to come last.
    std::filesystem::remove(folder.path() / "Properties/fruit-1.csv");
    tables.erase("fruit");
    EXPECT_THAT(fault(), testing::HasSubstr("Properties/fruit-1.csv: the file is missing"));
}

} // namespace
