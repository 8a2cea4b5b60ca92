# target_sources(quillon_gui PRIVATE ...) for each family's windows.
target_sources(quillon_gui PRIVATE
  text/AppletPropsWindow.cpp
  text/AppletPropsWindow.h
  text/DynaButWindow.cpp
  text/DynaButWindow.h
)
target_sources(quillon_gui PRIVATE effects/ImageEffectsWindow.cpp effects/ImageEffectsWindow.h)
