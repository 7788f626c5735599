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

#include <map>

namespace Units0 {

namespace {

template <class Mob> std::unique_ptr<Mob00> make(const Mob00::Params& params) {
    return std::make_unique<Mob>(params);
}

} // namespace

std::unique_ptr<Mob00> makeMob(int classNumber, const Mob00::Params& params) {
    static const std::map<int, std::unique_ptr<Mob00> (*)(const Mob00::Params&)> makers{
        {1, make<Mob1>},   {2, make<Mob2>},   {11, make<Mob11>}, {21, make<Mob21>}, {31, make<Mob31>},
        {32, make<Mob32>}, {41, make<Mob41>}, {51, make<Mob51>}, {52, make<Mob52>}, {53, make<Mob53>},
        {61, make<Mob61>}, {72, make<Mob72>}, {81, make<Mob81>}, {82, make<Mob82>}, {91, make<Mob91>},
    };
    return makers.at(classNumber)(params);
}

} // namespace Units0
