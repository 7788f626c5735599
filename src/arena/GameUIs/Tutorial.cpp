/*
 * Types out the tutorial's pages, one character at a time, on a panel in the middle of the screen.
 * setStatus() schedules every step of a page at once, and the end of a touch turns the page only
 * when isComplete says that it is fully typed. After the last page, complete() clears the isFirst
 * record and sets the battle to "doing".
 */
#include "arena/GameUIs/Tutorial.h"

#include "stagekit/Services.h"

namespace GameUIs {

using namespace platform;
using shell::meta;

namespace {

constexpr int pageCount = 6;
constexpr Millis timePerByte = 20ms;

/// Whether the first `length` bytes of a UTF-8 text are whole characters.
bool endsCharacter(const std::string& text, std::size_t length) {
    // For a two-byte character such as "é", length 1 is refused because the next byte continues
    // it, and length 2 is accepted.
    return length == text.size() || !isContinuationByte(text[length]);
}

std::string textKey(int page) {
    return "tutorial" + std::to_string(page);
}

} // namespace

Tutorial::Tutorial(Commons::Screen& battle) : engine(battle), images(newGroup().setPosition(meta().centre())) {
    const double side = meta().ah / 2;
    newRoundedRect(images, {0, 0, side, side}, side / 40).setFill(black).setStroke(meta().uis.width, grey(0.9));
    text = newText(images, {}, {}, {.size = meta().unitSize, .wrapWidth = 0.85 * side});
    setStatus(1);
}

Tutorial::~Tutorial() {
    images.remove();
}

std::vector<std::string> Tutorial::textKeys() {
    std::vector<std::string> keys;
    for (int page = 1; page <= pageCount; ++page) {
        keys.push_back(textKey(page));
    }
    return keys;
}

void Tutorial::setStatus(int page) {
    isComplete = false;
    status = page;
    script = shell::script(textKey(page));
    text.setText({});
    for (std::size_t length = 1; length <= script.size(); ++length) {
        if (endsCharacter(script, length)) {
            // The time counts bytes: a character that ends at byte 10 appears after 200 ms. The
            // step reads script when it runs, which works because the page cannot turn before its
            // last step.
            animate(text).over(static_cast<double>(length) * timePerByte).then(*this, [this, length] {
                text.setText(script.substr(0, length));
                isComplete = length == script.size();
            });
        }
    }
}

bool Tutorial::touchListener(const Touch& touch) {
    if (touch.phase == TouchPhase::ended && isComplete) {
        status < pageCount ? setStatus(status + 1) : complete();
    }
    return true;
}

void Tutorial::complete() {
    // Keeps a further touch from finishing the tutorial twice.
    isComplete = false;
    stagekit::record().setGame(&Data::StageGame::isFirst, false);
    images.remove();
    engine.setStatus(Commons::Status::doing);
}

} // namespace GameUIs
