/*
 * Reads a separated text file into a header and rows, then converts fields on demand. The
 * constructor splits the content line by line and checks each line's field count against the
 * header. Row accessors find a field by column name and pass it through `toNumber` and, for whole
 * numbers, `toWhole`. Faults found on the way end in `Table::fail`, which adds the file and line
 * to the message.
 */
#include "shell/Data/Table.h"

#include "platform/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace Data {

// Runs of separators and those at either end are skipped, so ",a,,b," gives "a" and "b". An empty
// field thus vanishes and the later ones move up; in a table the field count then reveals it.
std::vector<std::string> splitFields(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (auto start = text.find_first_not_of(separator); start != std::string_view::npos;) {
        const auto end = text.find(separator, start);
        fields.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separator, end);
    }
    return fields;
}

std::optional<double> parseNumber(std::string_view field) {
    constexpr std::string_view space = " \t\r";
    // For a field of nothing but white space both searches find nothing; `min` and the wrap from
    // `npos` to 0 leave an empty view, which `from_chars` refuses.
    field.remove_prefix(std::min(field.find_first_not_of(space), field.size()));
    field = field.substr(0, field.find_last_not_of(space) + 1);

    double value = 0;
    const char* const end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    // Comparing `stop` with `end` refuses trailing characters, as in "12px". `from_chars` accepts
    // "inf" and "nan", so finiteness is tested separately.
    return error == std::errc() && stop == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

Table::Table(platform::Resources& resources, std::string_view folder, std::string_view kind,
             const std::vector<std::string_view>& required, char separator)
    : file(fmt::format("{}{}-1.csv", folder, kind)) {
    std::string content = resources.readFile(file);
    // Without this, the last column name of a file with CRLF line ends would carry a '\r' and
    // never match.
    std::erase(content, '\r');

    int line = 0;
    for (std::size_t start = 0; start < content.size() || line == 0;) {
        const std::size_t end = std::min(content.find('\n', start), content.size());
        auto fields = splitFields(std::string_view(content).substr(start, end - start), separator);
        start = end + 1;
        ++line;
        if (fields.empty()) {
            fail(line, "the line is blank");
        }
        if (line == 1) {
            header = std::move(fields);
        } else if (fields.size() == header.size()) {
            // The row keeps a pointer to this table for column lookups and messages, so it must
            // not outlive the table.
            body.emplace_back(*this, line, std::move(fields));
        } else {
            fail(line, fmt::format("{} fields where the header has {}", fields.size(), header.size()));
        }
    }
    for (const std::string_view column : required) {
        indexOf(column);
    }
}

std::size_t Table::indexOf(std::string_view column) const {
    const auto found = std::ranges::find(header, column);
    if (found == header.end()) {
        fail(1, fmt::format("the column \"{}\" is missing", column));
    }
    return found - header.begin();
}

void Table::fail(int line, const std::string& fault) const {
    throw platform::ResourceError(fmt::format("{}, line {}: {}", file, line, fault));
}

const std::string& Table::Row::text(std::string_view column) const {
    // The index is valid because a row is stored only when it has as many fields as the header.
    return fields[table->indexOf(column)];
}

double Table::Row::number(std::string_view column) const {
    return toNumber(column, text(column));
}

int Table::Row::whole(std::string_view column) const {
    return toWhole(column, number(column));
}

int Table::Row::count(std::string_view column) const {
    const int value = whole(column);
    require(value >= 0, fmt::format("{} is negative", column));
    return value;
}

std::vector<double> Table::Row::numbers(std::string_view column) const {
    std::vector<double> list;
    for (const std::string& item : splitFields(text(column), ';')) {
        list.push_back(toNumber(column, item));
    }
    return list;
}

std::vector<int> Table::Row::wholes(std::string_view column) const {
    std::vector<int> list;
    for (const double item : numbers(column)) {
        list.push_back(toWhole(column, item));
    }
    return list;
}

Range Table::Row::range(std::string_view column) const {
    const std::vector<int> ends = wholes(column);
    // The size is checked first, since a field of only ";" gives an empty list, on which `front`
    // is undefined. "3;7" becomes 3 to 7, and "5" becomes 5 to 5 because front and back are the
    // same item.
    require(ends.size() == 1 || ends.size() == 2, fmt::format("{} is not a range of the form lowest;highest", column));
    require(ends.front() <= ends.back(), fmt::format("the range {} is reversed", column));
    // The ends are in order by now, so testing the lower one covers both.
    require(ends.front() >= 0, fmt::format("{} is negative", column));
    return {ends.front(), ends.back()};
}

void Table::Row::require(bool rule, const std::string& fault) const {
    if (!rule) {
        table->fail(line, fault);
    }
}

double Table::Row::toNumber(std::string_view column, std::string_view field) const {
    const std::optional<double> value = parseNumber(field);
    if (!value) {
        table->fail(line, fmt::format("{} is not a number: \"{}\"", column, field));
    }
    // `toWhole` casts without a range check of its own and relies on this limit.
    require(std::abs(*value) <= platform::Value::wholeLimit, fmt::format("{} is too large", column));
    return *value;
}

int Table::Row::toWhole(std::string_view column, double number) const {
    // "2.0" passes as 2, while "2.5" is refused instead of being cut to 2.
    require(std::floor(number) == number, fmt::format("{} is not a whole number", column));
    return static_cast<int>(number);
}

} // namespace Data
