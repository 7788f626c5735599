/*
 * Draws sprites that swing between two points while fading, as laid out by a SwarmPlan, and can
 * close the window after a set time.
 */
#include "workbench/Swarm.h"

#include "backend/Window.h"
#include "shell/Program.h"

namespace workbench {

using namespace platform;

namespace {

class Swarm final : public Scene {
public:
    explicit Swarm(SwarmPlan plan) : plan(plan) {}

    void create(Group view) override {
        const auto sheet =
            std::make_shared<Sheet>(host().resources.loadPicture(SwarmPlan::sheet), Size{32, 32},
                                    SwarmPlan::sheetColumns, std::vector<Sequence>{{"user", {SwarmPlan::sheetFrame}}});
        // The flights are measured from the screen's left edge, so the view's origin is moved
        // there.
        view.setX(host().screen.box().left());
        for (const auto& [from, to, period] : plan.flights()) {
            const Sprite sprite = newSprite(view, sheet, from).fitWidth(SwarmPlan::spriteSize);
            animate(sprite).moveTo(to).alphaTo(SwarmPlan::farAlpha).swing(period);
        }
        // A value of 2.5 closes after 2500 ms and 0 without delay, while the default of -1 sets no
        // timer.
        if (plan.seconds >= 0) {
            timer(plan.seconds * 1000ms).then(backend::requestClose);
        }
    }

    void show(Phase /*phase*/) override {}
    void hide(Phase /*phase*/) override {}

private:
    SwarmPlan plan;
};

} // namespace

void startSwarm(const SwarmPlan& plan) {
    shell::addScene("Scenes.Swarm", std::make_unique<Swarm>(plan));
    gotoScene("Scenes.Swarm");
}

} // namespace workbench
