/*
 * Merges the script tables of several folders into one map from text key to language to text. The
 * constructor fills it, and both lookups only read it.
 */
#include "shell/Data/Script.h"

#include "shell/Data/Table.h"

#include <fmt/core.h>

namespace Data {

Script::Script(platform::Resources& resources, const std::vector<std::string_view>& folders) {
    for (const std::string_view folder : folders) {
        const Table table(resources, folder, "script", {langs.begin(), langs.end()}, ';');
        for (const Table::Row& row : table.rows()) {
            for (const std::string_view lang : langs) {
                // The first column holds the text key, whatever its header says.
                texts[row.text(table.columns().front())][std::string(lang)] = row.text(lang);
            }
        }
        // Only the last folder's path survives, and `getText` names it in its error.
        lastPath = table.path();
    }
}

const std::string& Script::getText(std::string_view textKey, std::string_view lang) const {
    const auto row = texts.find(textKey);
    if (row == texts.end() || !row->second.contains(lang)) {
        throw platform::ResourceError(fmt::format("{}: it has no text \"{}\" in {}", lastPath, textKey, lang));
    }
    return row->second.find(lang)->second;
}

void Script::requireTexts(const std::vector<std::string>& textKeys) const {
    for (const std::string& textKey : textKeys) {
        for (const std::string_view lang : langs) {
            // Called only for its exception.
            getText(textKey, lang);
        }
    }
}

} // namespace Data
