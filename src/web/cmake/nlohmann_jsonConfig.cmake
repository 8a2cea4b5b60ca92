# nlohmann/json for the Emscripten build: the host's headers, linked into the
# build folder on their own (see ../CMakeLists.txt).
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${QUILLON_HOST_HEADERS})
endif()
