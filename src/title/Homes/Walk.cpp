/*
 * Plans a walk as a list of prints, each a stride from the one before. getStartPos draws a heading
 * and a lane at the edge behind it, and planWalk goes straight on for a random number of steps. If
 * that ends in view, it turns once to a random side and adds enough steps to pass the edge there.
 */
#include "title/Homes/Walk.h"

#include "platform/Platform.h"

#include <array>

namespace Homes {

using namespace platform;

namespace {

Point directionOf(Heading heading) {
    constexpr std::array<Point, 4> directions{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    // Headings count from 1, so down, which is 2, reads entry 1, {0, 1}: y grows downwards.
    return directions.at(static_cast<int>(heading) - 1);
}

bool isSideways(Heading heading) {
    return heading == Heading::right || heading == Heading::left;
}

double lengthAlong(const Box& frame, Heading heading) {
    return isSideways(heading) ? frame.width : frame.height;
}

Point getNextPos(Point from, Heading heading, double step) {
    return from + directionOf(heading) * step;
}

Heading turnAside(Heading heading) {
    const bool isFirstChoice = random(1, 2) == 1;
    if (isSideways(heading)) {
        return isFirstChoice ? Heading::up : Heading::down;
    }
    return isFirstChoice ? Heading::right : Heading::left;
}

/// Just inside the edge behind it, at least a stride from the corners.
Print getStartPos(const Box& frame, double stride) {
    const auto heading = static_cast<Heading>(random(1, 4));
    // Heading right in a frame 640 wide with a stride of 64, this is (64 - 640) / 2 = -288 from
    // the centre, half a stride inside the left edge at -320.
    const Point midEdge = getNextPos(frame.centre(), heading, (stride - lengthAlong(frame, heading)) / 2);
    const Heading aside = turnAside(heading);
    // With 960 across and a stride of 64, 480 / 64 = 7.5 is cut to 7, less 1 is 6, so the start
    // lies at most 384 from the middle. The frame must measure two strides or more this way, or
    // lanes drops below 0.
    const int lanes = static_cast<int>(lengthAlong(frame, aside) / 2 / stride) - 1;
    return {getNextPos(midEdge, aside, random(0, lanes) * stride), heading};
}

double distanceToEdge(const Box& frame, Point from, Heading heading) {
    const Point toEdge = getNextPos(frame.centre(), heading, lengthAlong(frame, heading) / 2) - from;
    return std::abs(isSideways(heading) ? toEdge.x : toEdge.y);
}

} // namespace

std::vector<Print> planWalk(const Box& frame, double stride) {
    std::vector<Print> walk{getStartPos(frame, stride)};
    const auto stepsFor = [stride](double length) { return static_cast<int>(std::ceil(length / stride)); };
    const auto walkOn = [&walk, stride](Heading heading, int steps) {
        for (int step = 0; step < steps; ++step) {
            walk.push_back({getNextPos(walk.back().point, heading, stride), heading});
        }
    };

    constexpr int shortestRun = 3;
    const Heading first = walk.front().heading;
    // A length of 640 and a stride of 64 give 3 to 13 steps, so some runs cross the whole frame
    // and others stop inside it.
    walkOn(first, random(shortestRun, stepsFor(lengthAlong(frame, first)) + shortestRun));

    // Wider by half a stride on each side, so a print whose centre has just passed the edge still
    // counts as in view.
    const Box inView{frame.x, frame.y, frame.width + stride, frame.height + stride};
    if (const Point corner = walk.back().point; inView.contains(corner)) {
        const Heading second = turnAside(first);
        // With 100 left to the edge and a stride of 64, ceil(100 / 64) + 1 = 3 steps cover 192 and
        // end 92 beyond it.
        walkOn(second, stepsFor(distanceToEdge(frame, corner, second)) + 1);
    }
    return walk;
}

} // namespace Homes
