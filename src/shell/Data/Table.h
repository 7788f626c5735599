#pragma once

#include "platform/ResourceError.h"
#include "platform/Resources.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Data {

/// Whole numbers from `lowest` to `highest`, both included.
struct Range {
    int lowest = 0;
    int highest = 0;
};

/// A table file, split into fields and checked as it is read. Every fault throws a `ResourceError` that
/// names the file, the line and the fault.
///
/// A field is a run of characters other than the separator, so there are no empty ones. The first line names
/// the columns.
class Table {
public:
    class Row {
    public:
        Row(const Table& table, int line, std::vector<std::string> fields)
            : table(&table), line(line), fields(std::move(fields)) {}

        const std::string& text(std::string_view column) const;
        double number(std::string_view column) const;
        int whole(std::string_view column) const;
        /// A whole number that is not negative.
        int count(std::string_view column) const;
        bool flag(std::string_view column) const { return number(column) == 1; }

        // Lists hold their items between ";".
        std::vector<double> numbers(std::string_view column) const;
        std::vector<int> wholes(std::string_view column) const;
        /// "lowest;highest", or one count for both.
        Range range(std::string_view column) const;

        /// Ends the start with `fault` unless the rule holds.
        void require(bool rule, const std::string& fault) const;

    private:
        double toNumber(std::string_view column, std::string_view field) const;
        int toWhole(std::string_view column, double number) const;

        const Table* table;
        int line;
        std::vector<std::string> fields;
    };

    /// Reads `folder` + `kind` + "-1.csv", which must have the `required` columns even if it has no rows.
    Table(platform::Resources& resources, std::string_view folder, std::string_view kind,
          const std::vector<std::string_view>& required, char separator = ',');
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    ~Table() = default;

    const std::string& path() const { return file; }
    const std::vector<std::string>& columns() const { return header; }
    const std::vector<Row>& rows() const { return body; }

private:
    std::size_t indexOf(std::string_view column) const;
    [[noreturn]] void fail(int line, const std::string& fault) const;

    std::string file;
    std::vector<std::string> header;
    std::vector<Row> body;
};

/// A table's rows as structs, numbered from 1.
template <class Record> class Rows {
public:
    template <class Convert> Rows(const Table& table, Convert convert) : path(table.path()) {
        for (const Table::Row& row : table.rows()) {
            records.push_back(convert(row));
        }
    }

    /// A row that the table lacks is a fault of the table.
    const Record& at(int number) const {
        if (number < 1 || number > size()) {
            throw platform::ResourceError(path + ": it has no row " + std::to_string(number));
        }
        return records[number - 1];
    }

    int size() const { return static_cast<int>(records.size()); }

    /// Ends the start unless there is a row for each number from 1 to `count`; `what` names one of them.
    void requireRows(int count, std::string_view what) const {
        if (size() < count) {
            throw platform::ResourceError(path + ": it has no row " + std::to_string(size() + 1) + ", and " +
                                          std::to_string(count) + " " + std::string(what) + "s need one each");
        }
    }

    /// Ends the start with `fault`, naming the line of row `number`.
    [[noreturn]] void fail(int number, const std::string& fault) const {
        // Rows follow the header, and no line is blank.
        throw platform::ResourceError(path + ", line " + std::to_string(number + 1) + ": " + fault);
    }

    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }

private:
    std::string path;
    std::vector<Record> records;
};

/// The maximal runs of characters other than `separator`.
std::vector<std::string> splitFields(std::string_view text, char separator);

/// A finite decimal number between any white space. It reads the same under every locale.
std::optional<double> parseNumber(std::string_view field);

} // namespace Data
