#pragma once

#include "shell/Data/Records.h"
#include "shell/Data/Script.h"

#include <map>
#include <tuple>

namespace Data {

/// The main game's tables. They are checked as they load, so that a faulty one ends the start and not a battle.
class PropertyManager : public Script {
public:
    explicit PropertyManager(platform::Resources& resources,
                             const std::vector<std::string_view>& scriptFolders = {"Res/"});

    template <class Row> const Rows<Row>& table() const { return std::get<Rows<Row>>(properties); }

    /// `getDataRow<MapRow>(level)`, counting from 1.
    template <class Row> const Row& getDataRow(int index) const { return table<Row>().at(index); }

    /// `getProperty(kind, &FruitRow::reward)`.
    template <class Row, class Field> const Field& getProperty(int index, Field Row::*field) const {
        return getDataRow<Row>(index).*field;
    }

    /// In file order; empty for a level without any.
    std::vector<MissionRow> getMissions(int level) const;

    /// The last row that carries the id.
    const MobRow& getMob(int id) const;

private:
    using Tables = std::tuple<Rows<MapRow>, Rows<MissionRow>, Rows<MobRow>, Rows<FruitRow>, Rows<ItemRow>>;

    static Tables load(platform::Resources& resources);

    Tables properties;
    std::map<int, int> mobs; ///< From id to row number.
};

} // namespace Data
