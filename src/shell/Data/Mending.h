#pragma once

#include "platform/TableStore.h"
#include "platform/Value.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Data {

/// Reads the game's own fields of a file as it was loaded. A field that holds something the game never writes
/// there is mended: it reads as absent, or, for a number beyond the range that the game keeps, as the nearest
/// number in it. Before the file is saved again, `keepIfMended` has the store keep it as it was read, so that no
/// value edited by hand is lost without a copy. A field that is absent mends nothing.
class Mending {
public:
    /// A field of a record by its key, or an entry of a list by its place from 0.
    using Place = std::variant<std::string_view, std::size_t>;
    using Shape = platform::TableStore::Shape;
    /// What a number beyond the range reads as.
    enum class Beyond { nearest, nothing };

    /// `stored` is what the store has just loaded of the file, and outlives this.
    Mending(std::string file, const platform::Value& stored);
    Mending(const Mending&) = delete;
    Mending& operator=(const Mending&) = delete;
    ~Mending() = default;

    /// The number of entries, while this reads a list.
    std::size_t size() const { return stored.items().size(); }

    std::optional<int> whole(Place place, int lowest, int highest, Beyond beyond = Beyond::nearest);
    /// Any number, whole or not; for counts of seconds, which pass what a whole number holds.
    std::optional<double> number(Place place, double lowest);
    std::optional<bool> flag(Place place);
    std::optional<std::string> text(Place place);
    /// One of the words.
    std::optional<std::string> word(Place place, std::initializer_list<std::string_view> words);

    /// The reading of the record or the list at the place. It mends for this file, and lives no longer than this.
    Mending within(Place place, Shape shape = Shape::record);

    /// Once the file is read: if anything was mended, the store keeps the file as it was read and logs why.
    void keepIfMended();

private:
    Mending(Mending& outer, std::string name, const platform::Value& stored);

    /// Nothing when the place is absent.
    const platform::Value* find(Place place) const;
    void note(Place place);
    void noteName(const std::string& place);

    Mending* outer = nullptr; ///< The reading that this one lies within.
    std::string name;         ///< The file's name, or the place's within the outer reading.
    const platform::Value& stored;
    std::vector<std::string> mended; ///< The places, by their names within the file; only the outermost holds them.
};

} // namespace Data
