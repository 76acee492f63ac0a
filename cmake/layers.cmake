# Only outside headers are precompiled, so that editing one of ours never rebuilds a whole layer needlessly.
set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <mutex> <optional> <span> <string>
    <string_view> <typeindex> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# headers_check compiles each header of src/ alone, in a file that includes nothing else and without the precompiled
# headers, so that a header that leans on what its includer happened to include first fails there.
add_custom_target(headers_check)

# A static library of every source file in the given folders of src/, and the header check of its headers.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    set(header_patterns ${LAYER_FOLDERS})
    list(TRANSFORM header_patterns REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.h")
    list(TRANSFORM LAYER_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    # Vectors and matrices start as zero and identity, never as garbage.
    target_compile_definitions(${name} PUBLIC GLM_FORCE_CTOR_INIT)
    target_link_libraries(${name} PUBLIC ${LAYER_PUBLIC} PRIVATE ${LAYER_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})

    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${header_patterns})
    set(checks)
    foreach(header ${headers})
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR}/src ${header})
        set(check ${PROJECT_BINARY_DIR}/headers_check/${path}.cpp)
        file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${path}\"\n")
        list(APPEND checks ${check})
    endforeach()
    add_library(${name}_headers_check OBJECT EXCLUDE_FROM_ALL ${checks})
    target_link_libraries(${name}_headers_check PRIVATE ${name} ${LAYER_PRIVATE})
    add_dependencies(headers_check ${name}_headers_check)
endfunction()
