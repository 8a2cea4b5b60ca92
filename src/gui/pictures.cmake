# The pictures start-up shows, drawn from their SVG sources as the program is
# built, so that starting copies their pixels and loads no SVG support.
# Each at 1x and 2x; any other size is still drawn from the SVG when needed.
set(quillon_start_icons
  # The main window's eleven buttons, at 56 pixels.
  animator:56 animation-wizard:56 billboard-wizard:56 dynamic-button:56 status-bar:56 image-effects:56
  swirly-text:56 typewriter:56 clock:56 password:56 fade:56
  # The program's icon, at the sizes an X11 window asks for.
  app-icon:16 app-icon:32 app-icon:64 app-icon:128)
set(quillon_start_pictures
  splash:400x180)

add_executable(draw-pictures resources/draw-pictures.cpp ui/PictureDrawing.cpp ui/PictureDrawing.h)
target_include_directories(draw-pictures PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(draw-pictures PRIVATE Qt6::Gui quillon_warnings)

set(drawn_dir ${CMAKE_CURRENT_BINARY_DIR}/drawn)
set(drawn_specs)
set(drawn_sources)
# What the main window shows at 1x is read as it lies in the program, so it
# is kept uncompressed, together; the rest is compressed, apart from it.
set(drawn_plain_specs)
foreach(entry IN LISTS quillon_start_icons quillon_start_pictures)
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 name)
  list(GET parts 1 size)
  string(REPLACE "x" ";" wh ${size})
  list(GET wh 0 width)
  list(GET wh -1 height)
  set(kind picture)
  if(entry IN_LIST quillon_start_icons)
    set(kind icon)
    list(APPEND drawn_plain_specs ${kind}:${name}:${width}x${height})
  endif()
  foreach(ratio 1 2)
    math(EXPR w "${width} * ${ratio}")
    math(EXPR h "${height} * ${ratio}")
    list(APPEND drawn_specs ${kind}:${name}:${w}x${h})
  endforeach()
  list(APPEND drawn_sources ${CMAKE_CURRENT_SOURCE_DIR}/resources/pictures/${name}.svg)
endforeach()
# The icon's 2x sizes are mostly its 1x ones again.
list(REMOVE_DUPLICATES drawn_specs)
list(REMOVE_DUPLICATES drawn_sources)

set(drawn_files)
set(drawn_plain_entries)
set(drawn_packed_entries)
foreach(spec IN LISTS drawn_specs)
  string(REPLACE ":" ";" parts ${spec})
  list(GET parts 0 kind)
  list(GET parts 1 name)
  list(GET parts 2 size)
  if(kind STREQUAL "icon")
    set(file ${name}-icon-${size}.rgba)
  else()
    set(file ${name}-${size}.rgba)
  endif()
  list(APPEND drawn_files ${drawn_dir}/${file})
  if(spec IN_LIST drawn_plain_specs)
    string(APPEND drawn_plain_entries "    <file>${file}</file>\n")
  else()
    string(APPEND drawn_packed_entries "    <file>${file}</file>\n")
  endif()
endforeach()

add_custom_command(OUTPUT ${drawn_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${drawn_dir}
  COMMAND draw-pictures ${CMAKE_CURRENT_SOURCE_DIR}/resources/pictures ${drawn_dir} ${drawn_specs}
  DEPENDS draw-pictures ${drawn_sources}
  COMMENT "Drawing the pictures start-up shows"
  VERBATIM)
foreach(set plain packed)
  file(CONFIGURE OUTPUT ${drawn_dir}/drawn_${set}.qrc CONTENT
  "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/pictures/drawn\">\n${drawn_${set}_entries}  </qresource>\n</RCC>\n")
endforeach()
qt_add_resources(drawn_resources ${drawn_dir}/drawn_plain.qrc OPTIONS --no-compress)
qt_add_resources(drawn_resources ${drawn_dir}/drawn_packed.qrc)
target_sources(quillon_gui PRIVATE ${drawn_resources})
