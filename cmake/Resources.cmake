# Makes the resource folder from the sources in assets/. Each file is made again only when its sources change.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(CJPEG cjpeg REQUIRED)
find_program(PNGTOPNM pngtopnm REQUIRED)
find_program(SOX sox REQUIRED)
find_program(LAME lame REQUIRED)
find_path(QUORVANE_FONT_FOLDER BMJUA_ttf.ttf PATHS /usr/share/fonts/truetype/woowa-bm REQUIRED)

set(assets ${PROJECT_SOURCE_DIR}/assets)
set(QUORVANE_RESOURCES ${PROJECT_BINARY_DIR}/share/quorvane)
set(resource_files)

# add_resource(PATH COMMAND ... DEPENDS ...): "@" in the command stands for the file to make.
function(add_resource path)
    set(output ${QUORVANE_RESOURCES}/${path})
    cmake_path(GET output PARENT_PATH folder)
    list(TRANSFORM ARGN REPLACE "^@$" ${output} OUTPUT_VARIABLE rule)
    add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E make_directory ${folder} ${rule}
                       COMMENT "Making ${path}" VERBATIM)
    set(resource_files ${resource_files} ${output} PARENT_SCOPE)
endfunction()

macro(copy_resource path source)
    add_resource(${path} COMMAND ${CMAKE_COMMAND} -E copy ${source} @ DEPENDS ${source})
endmacro()

file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${assets}/pictures ${assets}/pictures/*.svg)
list(FILTER pictures EXCLUDE REGEX "(^|/)parts/")
foreach(picture IN LISTS pictures)
    set(source ${assets}/pictures/${picture})
    cmake_path(GET source PARENT_PATH folder)
    file(GLOB_RECURSE parts ${folder}/parts/*.svg)
    string(REGEX REPLACE "\\.svg$" "" name ${picture})
    if(name MATCHES "\\.jpg$")
        add_resource(Res/${name} COMMAND ${RSVG_CONVERT} ${source} | ${PNGTOPNM} | ${CJPEG} -quality 92 -outfile @
                     DEPENDS ${source} ${parts})
    else()
        add_resource(Res/${name}.png COMMAND ${RSVG_CONVERT} ${source} --output @ DEPENDS ${source} ${parts})
    endif()
endforeach()
add_resource(Res/icon.png COMMAND ${RSVG_CONVERT} ${assets}/icon.svg --output @ DEPENDS ${assets}/icon.svg)

set(make_sound ${assets}/sounds/make-sound.sh)
file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${assets}/sounds ${assets}/sounds/*.snd)
foreach(recipe IN LISTS recipes)
    string(REGEX REPLACE "\\.snd$" ".mp3" name ${recipe})
    add_resource(Res/Sounds/${name} COMMAND ${make_sound} ${assets}/sounds/${recipe} @
                 DEPENDS ${assets}/sounds/${recipe} ${make_sound})
endforeach()

file(GLOB_RECURSE tables CONFIGURE_DEPENDS RELATIVE ${assets}/tables ${assets}/tables/*)
foreach(table IN LISTS tables)
    copy_resource(${table} ${assets}/tables/${table})
endforeach()

copy_resource(Fonts/1.ttf ${QUORVANE_FONT_FOLDER}/BMJUA_ttf.ttf)
copy_resource(Fonts/InkwellHandSC-Regular.ttf ${QUORVANE_FONT_FOLDER}/BMYEONSUNG_ttf.ttf)

add_custom_target(resources ALL DEPENDS ${resource_files})
