#pragma once

#include <string_view>

namespace Commons {

/// Plays the refusal sound and shows the text `word` + "Error" over the middle of the screen, fading out.
void showError(std::string_view word);

} // namespace Commons
