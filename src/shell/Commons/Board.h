#pragma once

#include "shell/Commons/ModalBoard.h"

namespace Commons {

/// A question with a "yes" and a "no" button. A subclass records the answer in `pressButton` and hides the
/// board, then moves its screen on in `afterBoard`.
class Board : public ModalBoard {
protected:
    static constexpr int yes = 1;
    static constexpr int no = 2;

    /// The question is the text whose key is `name` followed by "text".
    explicit Board(const std::string& name);

    void releaseButton(int index) final;

private:
    struct Pos {
        platform::Point text;
        Data::LayoutBox yesButton;
        Data::LayoutBox noButton;
    };

    static Pos initPos();

    Pos pos;
};

} // namespace Commons
