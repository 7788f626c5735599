#pragma once

#include "drive/Harness.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <ostream>

namespace support {

using Strings = std::vector<std::string>;
/// File contents by name.
using Files = std::map<std::string, std::string>;
/// A wide screen and a 4:3 one, which are laid out by different rules.
inline constexpr std::array<platform::Size, 2> bothScreens{{{1136, 640}, {1024, 768}}};

/// The build's resources, shared by all tests so that each picture is decoded once.
backend::ResourceFolder& resources();

/// Fails the test when the text is not JSON.
platform::Value json(std::string_view text);

/// A program that only runs `start`.
shell::Program programOf(std::function<void()> start);

/// A program under test, already started. An escaped exception or a missing sound or sprite fails the test.
class Play : public drive::Harness {
public:
    /// `saved` is what the documents folder holds at the start.
    explicit Play(shell::Program program, drive::DeviceTraits traits = {}, const Files& saved = {});
    /// "game", "stages" or a workbench scene.
    explicit Play(const std::string& app, drive::DeviceTraits traits = {}, const Files& saved = {});
    ~Play() override;

    /// Runs code as an event, so that a scene change that it asks for is carried out.
    void dispatch(const std::function<void()>& handler) const;

    // Each fails the test when what it waits or looks for does not come.
    void runToScene(const std::string& name, platform::Millis limit = 60s);
    /// Runs until a sprite of that sequence shows, and returns the front-most.
    drive::Seen runToSprite(std::string_view sequence, platform::Millis limit = 60s);
    void tapSprite(std::string_view sequence);

    // Both drop all other events since the last call, as `takeEvents` does.
    Strings takeSounds();
    /// The fields of the events of one type, each as JSON.
    Strings take(std::string_view type);

    /// The sum of red, green and blue over the pixels drawn within a box of content units, or over the screen.
    long light(std::optional<platform::Box> box = std::nullopt) const;

    /// A file of the documents folder; null when it is missing or not JSON.
    platform::Value saved(const std::string& file) const;
    void write(const std::string& file, std::string_view content) const;
};

} // namespace support

namespace platform {

// For GoogleTest's messages.
std::ostream& operator<<(std::ostream& out, const Value& value);
std::ostream& operator<<(std::ostream& out, const Point& point);

} // namespace platform
