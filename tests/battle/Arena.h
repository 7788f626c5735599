#pragma once

#include "battle/Games/UnitManager.h"
#include "battle/Units/Mob1.h"
#include "shell/Services.h"
#include "support/Play.h"

namespace support {

/// An arena with the character in its middle, and no battle around it. Time passes in frames of 20 ms.
struct Arena : Games::Scorekeeper {
    static constexpr platform::Millis frame = 20ms;
    /// A mob without abilities, whom blocks and edges stop.
    static constexpr Data::MobRow plain{.id = 21, .class_ = 1, .speed = 100, .tile = true, .frame = true, .seq = 21};

    explicit Arena(const std::vector<Data::Cell>& blocks = {}, drive::DeviceTraits traits = {})
        : play(programOf(shell::initDataManager), std::move(traits)) {
        Games::BlockMap layout;
        for (const Data::Cell cell : blocks) {
            EXPECT_TRUE(layout.addBlock(cell));
        }
        map.startPlay(layout, 1);
        units.startPlay({});
    }

    /// The mob walks at its row's pace.
    template <class Kind = Units::Mob1> Kind& add(Data::Cell cell, const Data::MobRow& row = plain) {
        Kind& mob = units.addUnit<Kind>(cell, row);
        mob.setStatus(Games::Item::item2, Games::ItemStatus::ready);
        return mob;
    }

    /// A mob too slow to leave its place, with one ability or none.
    Units::Mob1& addStanding(Data::Cell cell, bool Data::MobRow::*ability = nullptr) {
        Data::MobRow row = plain;
        row.speed = 1e12;
        if (ability) {
            row.*ability = true;
        }
        return add(cell, row);
    }

    void steer(platform::Point way) {
        pad.setCentre({});
        pad.checkArrow(way * 100);
    }

    void run(platform::Millis time,
             void (Games::UnitManager::*update)(platform::Millis) = &Games::UnitManager::update) {
        for (platform::Millis passed{}; passed < time; passed += frame) {
            (units.*update)(frame);
            play.run(frame, frame);
        }
    }

    Units::User& user() const { return units.getUser(); }
    std::size_t shown(std::string_view sequence) const { return play.look().sprites(sequence).size(); }

    /// As the score does, it takes the number of mobs with each count.
    void setFrozenCount(int count) override {
        frozenCount = count;
        mobCount = static_cast<int>(units.getMobs().size());
    }
    bool isAllFrozen() const override { return frozenCount == mobCount; }
    void addResult(int kind) override { caught.push_back(kind); }

    Play play;
    Games::MapManager map{platform::newGroup()};
    Games::Pad pad;
    Games::UnitManager units{map, pad, *this};
    int frozenCount = 0;
    int mobCount = 0;
    /// The kinds of the fruit caught, in turn.
    std::vector<int> caught;
};

} // namespace support
