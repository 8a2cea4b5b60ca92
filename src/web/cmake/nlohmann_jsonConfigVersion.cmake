# The version of the host's headers, from their own version file.
include(/usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake)
