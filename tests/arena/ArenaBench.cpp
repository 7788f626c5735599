/*
 * Sets up a playfield without a scene and drives it frame by frame, so that a test can place mobs
 * and read back how far units went, which pictures are up and what the counter lights show. The
 * playfield moves on only through play(), on which playUntil() and stepOf() rest.
 */
#include "ArenaBench.h"

#include "arena/Sheets.h"
#include "arena/Units0/MobClasses.h"
#include "backend/Bitmap.h"
#include "shell/Commons/Palette.h"
#include "stagekit/Services.h"

namespace support {

using namespace platform;
using stagekit::tables;

ArenaBench::ArenaBench(std::vector<Box> blocks, drive::DeviceTraits traits) : WidgetBench({}, std::move(traits)) {
    arena::addSheets();
    const Group layer = newGroup();
    // The callback looks up units when it is called, since units is still empty here. The manager
    // takes the interface by reference, so this order is fixed.
    ui.emplace(screen, layer, [this] { return units->getScore(); });
    units.emplace(screen, layer, *ui, static_cast<Steering&>(*this));
    units->startPlay(1, std::move(blocks));
}

Units0::Mob00& ArenaBench::add(int classNumber) {
    // Searched from the last type down, so the highest type of the class wins.
    int type = tables().stageCount();
    while (type > 1 && tables().mob(type).class_ != classNumber) {
        --type;
    }
    auto mob = Units0::makeMob(classNumber, {*units, units->getScore().total + 2, type});
    // Taken before the move empties the pointer; the mob itself stays where it is.
    Units0::Mob00& added = *mob;
    units->addMob(std::move(mob));
    return added;
}

Units0::Mob00& ArenaBench::add(int classNumber, Point at) {
    Units0::Mob00& mob = add(classNumber);
    mob.setPosition(at);
    return mob;
}

Units0::Mob00& ArenaBench::addFrozen(Point at) {
    Units0::Mob00& mob = add(1, at);
    mob.setFrozen(true);
    return mob;
}

void ArenaBench::play(Millis time) {
    // Whole frames only: 25 ms plays three of them, 30 ms in all.
    for (Millis passed{}; passed < time; passed += dt) {
        units->update(dt);
        run(dt, dt);
    }
}

Millis ArenaBench::playUntil(const std::function<bool()>& isDone) {
    Millis passed{};
    for (; !isDone() && passed < 20s; passed += dt) {
        play(dt);
    }
    EXPECT_LT(passed, 20s) << "it never came";
    return passed;
}

Point ArenaBench::stepOf(const Units0::Unit02& unit) {
    const Point before = centreOf(unit);
    play(dt);
    return centreOf(unit) - before;
}

std::vector<drive::Seen> ArenaBench::pictures(const std::string& sheet) const {
    std::vector<drive::Seen> found = look().objects;
    std::erase_if(found, [&](const drive::Seen& seen) { return seen.file != "Res/Units/" + sheet + ".png"; });
    return found;
}

std::string ArenaBench::counterLights() const {
    const Rect ground = newRect({}, shell::meta().pos.screen).setFill(white).toBack();
    const backend::Bitmap shot = screenshot();
    ground.remove();

    const auto& layout = shell::meta().uis.counter;
    const auto near = [](int value, double expected) { return std::abs(value - expected * 255) < 12; };
    const auto looksLike = [&](const auto& pixel, platform::Color expected) {
        return near(pixel.red, expected.red) && near(pixel.green, expected.green) && near(pixel.blue, expected.blue);
    };
    std::string lights;
    for (int place = 0; place < Data::StageTables::mostMobs; ++place) {
        const Point centre{layout.x + place * layout.step, layout.y};
        const Box& screen = shell::meta().pos.screen;
        // Scene coordinates become pixels of the screenshot by taking off the screen's corner.
        const Point pixel{centre.x - screen.left(), centre.y - screen.top()};
        const auto colour = shot.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        if (looksLike(colour, Commons::palette::ice)) {
            lights += 'o';
        } else if (looksLike(colour, Commons::palette::stoneShade)) {
            lights += '.';
        } else {
            lights += looksLike(colour, platform::white) ? ' ' : '?';
        }
    }
    // Blanks at the right end are dropped, so "oo.  " becomes "oo.". With nothing but blanks, npos
    // + 1 wraps to 0 and the result is empty.
    return lights.substr(0, lights.find_last_not_of(' ') + 1);
}

} // namespace support
