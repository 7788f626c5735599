#include "shell/Commons/ErrorNotice.h"

#include "shell/Commons/Palette.h"
#include "shell/Services.h"

namespace Commons {

using namespace platform;
using namespace shell;

void showError(std::string_view word) {
    sounds().sound("error1");
    const Data::MetaManager& layout = meta();
    // A solid emboss would clog Korean letters at this size.
    constexpr Color glow = white.withAlpha(0.2);
    const Group notice = newGroup();
    const Text text = newText(notice, script(std::string(word) + "Error"), layout.centre(),
                              {.size = layout.unitSize, .emboss = Emboss{.highlight = glow, .shadow = glow}});
    // The plate keeps it apart from the numbers that it falls on.
    const Box plate{layout.x0, layout.y0, text.width() + 2 * layout.unitSize, 2 * layout.unitSize};
    newRoundedRect(notice, plate, layout.unitSize)
        .setFill(palette::redShade)
        .setStroke(layout.uis.width / 2, palette::ink)
        .toBack();
    animate(notice).alphaTo(0).over(1000ms).eased(ease::in<ease::quint>).thenRemove();
}

} // namespace Commons
