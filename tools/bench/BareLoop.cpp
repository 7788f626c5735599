// The floor for the window's benchmarks: the swarm's sprites drawn straight through SDL, 60 times a second.
// Usage: bare-loop SPRITES

#include "workbench/SwarmPlan.h"

#include <SDL.h>
#include <SDL_image.h>
#include <string>
#include <thread>

namespace {

using workbench::SwarmPlan;
using Clock = std::chrono::steady_clock;

// The sheet's width over its column count gives the side of a square cell, which serves as height
// too. Frames count from 1, so with 4 columns frame 6 becomes div(5, 4), which is row 1, column 1.
void draw(SDL_Renderer* renderer, SDL_Texture* sheet, const std::vector<SwarmPlan::Flight>& flights,
          platform::Millis time) {
    int side = 0;
    SDL_QueryTexture(sheet, nullptr, nullptr, &side, nullptr);
    side /= SwarmPlan::sheetColumns;
    const auto [row, column] = std::div(SwarmPlan::sheetFrame - 1, SwarmPlan::sheetColumns);
    const SDL_Rect frame{column * side, row * side, side, side};
    constexpr auto size = static_cast<float>(SwarmPlan::spriteSize);

    SDL_RenderClear(renderer);
    for (const auto& [from, to, period] : flights) {
        // Runs from 0 up to 1 and back within one period: a quarter of the way through it is 0.5,
        // halfway 1, at three quarters 0.5 again.
        const double share = 1 - std::abs(1 - 2 * std::fmod(time / period, 1.0));
        const platform::Point at = from + (to - from) * share;
        const SDL_FRect area{static_cast<float>(at.x) - size / 2, static_cast<float>(at.y) - size / 2, size, size};
        // Opaque at `from`, where share is 0, and fading to 255 * farAlpha at `to`. The modulation
        // belongs to the shared texture, so it has to be set again before each copy.
        SDL_SetTextureAlphaMod(sheet, static_cast<Uint8>(255 * (1 + (SwarmPlan::farAlpha - 1) * share)));
        SDL_RenderCopyF(renderer, sheet, &frame, &area);
    }
    SDL_RenderPresent(renderer);
}

} // namespace

int main(int argc, char** argv) {
    const auto flights = SwarmPlan{.sprites = argc > 1 ? std::stoi(argv[1]) : 0}.flights();

    SDL_Init(SDL_INIT_VIDEO);
    // SDL reads this hint when a texture is created, so it has to precede the loading of the
    // sheet.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("Bare loop", 0, 0, static_cast<int>(SwarmPlan::screen.width),
                                          static_cast<int>(SwarmPlan::screen.height), 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    const std::string sheetFile = std::string(SDL_GetBasePath()) + "../share/quorvane/" + SwarmPlan::sheet;
    SDL_Texture* sheet = IMG_LoadTexture(renderer, sheetFile.c_str());
    if (!sheet) {
        SDL_Log("%s", SDL_GetError());
        return EXIT_FAILURE;
    }

    const Clock::time_point start = Clock::now();
    for (Clock::time_point due = start; !SDL_QuitRequested(); std::this_thread::sleep_until(due)) {
        draw(renderer, sheet, flights, Clock::now() - start);
        // A late frame moves the schedule to now, so that lost time is not made up by a burst of
        // frames without sleep.
        due = std::max(due + std::chrono::ceil<Clock::duration>(platform::framePeriod), Clock::now());
    }
    SDL_Quit();
}
