option(QUORVANE_TESTS "Build the tests" ON)
option(QUORVANE_SANITIZE "Build with AddressSanitizer, UndefinedBehaviorSanitizer and libstdc++ assertions" OFF)

set(QUORVANE_PACKAGE_ID com.pellowin.tollisk)
set(QUORVANE_BUILD_NUMBER 1 CACHE STRING "The number of this build")

# What outside services know the programs by. None has a value here: a publisher sets them, for instance
# with -DQUORVANE_GAME_KEY=... or in CMakeUserPresets.json.
set(QUORVANE_GAME_KEY "" CACHE STRING "Analytics: the game key")
set(QUORVANE_GAME_SECRET "" CACHE STRING "Analytics: the game secret")
foreach(system IN ITEMS ANDROID IOS)
    set(QUORVANE_${system}_INTERSTITIAL "" CACHE STRING "Ads: the interstitial's unit id")
    set(QUORVANE_${system}_VIDEO "" CACHE STRING "Ads: the rewarded video's unit id")
    set(QUORVANE_STAGES_${system}_AD_APP "" CACHE STRING "Ads of the stage design: the application id")
    set(QUORVANE_STAGES_${system}_INTERSTITIAL "" CACHE STRING "Ads of the stage design: the interstitial's unit id")
    set(QUORVANE_STAGES_${system}_VIDEO "" CACHE STRING "Ads of the stage design: the rewarded video's unit id")
    set(QUORVANE_${system}_STORE_ID "" CACHE STRING "This game in the store")
    set(QUORVANE_GORSEDALE_${system}_STORE_ID "" CACHE STRING "The maker's other product in the store")
endforeach()
