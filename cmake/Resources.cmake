# The build folder gets one resources folder: links to what is written by hand, beside what the tools make.
set(resources ${PROJECT_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${resources})

file(GLOB written CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/resources ${PROJECT_SOURCE_DIR}/resources/*)
foreach(entry IN LISTS written)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources/${entry} ${resources}/${entry} SYMBOLIC)
endforeach()

add_custom_target(made-resources)
add_dependencies(engine made-resources)

function(make_resources tool folder)
    if(NOT TARGET ${tool})
        return()
    endif()
    # They compute for a while, whatever the preset.
    target_compile_options(${tool} PRIVATE -O2 -fno-sanitize=all)
    target_link_options(${tool} PRIVATE -fno-sanitize=all)
    set(stamp ${PROJECT_BINARY_DIR}/${tool}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${resources}/${folder}
        COMMAND ${tool} ${resources}/${folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${tool}
        COMMENT "Making resources/${folder}")
    add_custom_target(run-${tool} DEPENDS ${stamp})
    add_dependencies(made-resources run-${tool})
    set_property(GLOBAL APPEND PROPERTY MADE_RESOURCE_FOLDERS ${resources}/${folder})
endfunction()

make_resources(make-backgrounds Backgrounds)
make_resources(make-sounds Sounds)
