/*
 * Turns a class number into a new mob. A constant table pairs each number with a function that
 * builds the matching type, and makeMob searches it and calls what it finds. The build checks the
 * table's numbers against those of the data module, so a class has to be added to both.
 */
#include "arena/Units0/MobClasses.h"

#include "arena/Units0/Mob1.h"
#include "arena/Units0/Mob2.h"
#include "arena/Units0/Mob21.h"
#include "arena/Units0/Mob32.h"
#include "arena/Units0/Mob41.h"
#include "arena/Units0/Mob51.h"
#include "arena/Units0/Mob52.h"
#include "arena/Units0/Mob53.h"
#include "arena/Units0/Mob61.h"
#include "arena/Units0/Mob72.h"
#include "arena/Units0/Mob81.h"
#include "arena/Units0/Mob82.h"
#include "arena/Units0/Mob91.h"
#include "stagekit/Data/StageTables.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Units0 {

namespace {

using Maker = std::unique_ptr<Mob00> (*)(const Mob00::Params&);

// Wraps construction in a function of one signature, since a constructor has no address to store
// in a table.
template <class Mob> std::unique_ptr<Mob00> make(const Mob00::Params& params) {
    return std::make_unique<Mob>(params);
}

struct MobClass {
    int number;
    Maker make;
};

constexpr std::array classes{
    MobClass{1, make<Mob1>},   MobClass{2, make<Mob2>},   MobClass{11, make<Mob11>}, MobClass{21, make<Mob21>},
    MobClass{31, make<Mob31>}, MobClass{32, make<Mob32>}, MobClass{41, make<Mob41>}, MobClass{51, make<Mob51>},
    MobClass{52, make<Mob52>}, MobClass{53, make<Mob53>}, MobClass{61, make<Mob61>}, MobClass{72, make<Mob72>},
    MobClass{81, make<Mob81>}, MobClass{82, make<Mob82>}, MobClass{91, make<Mob91>},
};
// Compares the numbers in order as well as in value: swapping 72 and 81 on one side alone would
// not compile.
static_assert(std::ranges::equal(classes, Data::mobClasses, {}, &MobClass::number),
              "the mob table's check and the arena must know the same classes");

} // namespace

std::unique_ptr<Mob00> makeMob(int classNumber, const Mob00::Params& params) {
    const auto* const found = std::ranges::find(classes, classNumber, &MobClass::number);
    if (found == classes.end()) {
        throw std::out_of_range("no mob class " + std::to_string(classNumber));
    }
    return found->make(params);
}

} // namespace Units0
