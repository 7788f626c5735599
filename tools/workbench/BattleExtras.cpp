/*
 * Builds three scenes that run under the name "Scenes.Game", next to the usual home and map
 * scenes. Two derive from the battle's manager and change one step of it: one starts a tile
 * manager after the battle, the other fills the arena with a fixed set of mobs. The third does
 * without that manager: it wires arena, pad and unit geometry together itself, and moves its units
 * and their captions each frame.
 */
#include "workbench/BattleExtras.h"

#include "apps/game/Game.h"
#include "battle/Games/GameManager.h"
#include "battle/Games/TileManager.h"
#include "battle/Units/FixedMobs.h"
#include "battle/Units/Mob.h"
#include "battle/Units0/Tile.h"
#include "battle/Units0/User.h"
#include "shell/Program.h"
#include "shell/Scenes/SceneShell.h"
#include "shell/Services.h"

namespace workbench {

using namespace platform;
using namespace shell;
namespace early = Units0::early;

namespace {

class MinesBattle final : public Games::GameManager {
public:
    explicit MinesBattle(Group unitGroup) : GameManager(unitGroup), tileManager(mapManager().group) {}

    void startPlay() override {
        GameManager::startPlay();
        // The tiles start only once the battle they belong to has started.
        tileManager.startPlay();
    }

private:
    Games::TileManager tileManager;
};

class FixedMobsBattle final : public Games::GameManager {
public:
    using GameManager::GameManager;

private:
    void startUnits(const Data::MapRow& /*level*/) override {
        using namespace Units;
        unitManager().startPlay({});
        // This one is made without a table row; the nine below get rows 1 to 9.
        unitManager().addUnit<Mob>(unitManager().getStartPos());
        addEach<Mob11, Mob12, Mob13, Mob21, Mob22, Mob23, Mob31, Mob32, Mob33>();
    }

    /// Each takes the next of the table's first rows, so that no two look alike.
    template <class... Kinds> void addEach() {
        // A fold over the comma runs from left to right, so the order of the kinds fixes their
        // rows: Mob11 gets row 1, Mob12 row 2 and Mob33 row 9.
        int row = 0;
        (unitManager().addUnit<Kinds>(unitManager().getStartPos(), properties().getDataRow<Data::MobRow>(++row)), ...);
    }
};

class EarlyArena final : public SceneManager, private Games::Scorekeeper {
public:
    explicit EarlyArena(Group unitGroup)
        : arena(unitGroup, Units::Tile::make<early::Tile>), geometry(arena, pad, *this) {
        newRect({}, meta().pos.frame).setFill(grey(0.1)).toBack().onTouch(*this, [this](const Touch& touch) {
            steer(touch);
            return true;
        });
    }

    void startPlay() override {
        constexpr int levelWithBlocks = 20;
        arena.startPlay(properties().getDataRow<Data::MapRow>(levelWithBlocks));
        const auto [i, j] = arena.pos.maps.centre;
        // The user must be added first, since updateFrame() hands the position of units.front() to
        // the arena. With a centre of (10, 8) the four start at (10, 8), (12, 8), (9, 6) and (9,
        // 10).
        add<early::User>("User", {i, j});
        add<early::Unit01>("Unit01", {i + 2, j});
        add<early::Unit>("Unit", {i - 1, j - 2});
        add<early::Mob01>("Mob01", {i - 1, j + 2});
    }

    void readyPlay() override { sounds().sound("startGame1"); }

    void updateFrame() override {
        const Millis dt = clock.tick();
        // Runs before the units move, so the arena gets the place where the user stood after the
        // last frame. startPlay() must have filled the list by now, since front() of an empty
        // vector is undefined.
        arena.update(units.front().unit->position());
        for (const auto& [unit, caption] : units) {
            unit->update(dt);
            caption.setPosition(unit->position() - Point{0, meta().unitSize});
        }
    }

private:
    /// The early units all look alike, so each gets its class's name over it.
    struct Labelled {
        std::unique_ptr<early::Unit> unit;
        Text caption;
    };

    template <class Kind> void add(const char* name, Data::Cell cell) {
        // The reference holds only until the next emplace_back, which may move the elements.
        Labelled& added = units.emplace_back();
        added.unit = std::make_unique<Kind>(early::Unit::Params{geometry, cell, meta().unitSize});
        added.caption = newEmbossedText(arena.group, name, {}, {.size = meta().unitSize}).setFill(rgb(0xffd23f));
    }

    void steer(const Touch& touch) {
        if (touch.phase == TouchPhase::began) {
            pad.setCentre(touch.point);
            pad.setDpadVisible(true);
        } else if (touch.phase == TouchPhase::moved) {
            pad.checkArrow(touch.point);
        } else {
            pad.release();
        }
    }

    // Nothing freezes here.
    void setFrozenCount(int /*count*/) override {}
    bool isAllFrozen() const override { return false; }
    void addResult(int /*kind*/) override {}

    // Arena and pad are declared before the geometry, whose constructor takes both. The units come
    // after it, so that they are destroyed before the geometry they were made with.
    Games::MapManager arena;
    Games::Pad pad;
    Games::UnitManager geometry; ///< For its tests against edges and blocks; it holds no units.
    std::vector<Labelled> units;
    FrameClock clock;
};

template <class Manager> void startInPlaceOfTheBattle() {
    initDataManager();
    apps::addHomeScene();
    apps::addMapScene();
    addScene("Scenes.Game", std::make_unique<Scenes::SceneShell>(
                                [](Group view) { return std::make_unique<Manager>(newGroup(view)); }));
    gotoScene("Scenes.Game");
}

} // namespace

void startMines() {
    startInPlaceOfTheBattle<MinesBattle>();
}

void startFixedMobs() {
    startInPlaceOfTheBattle<FixedMobsBattle>();
}

void startEarlyUnits() {
    startInPlaceOfTheBattle<EarlyArena>();
}

} // namespace workbench
