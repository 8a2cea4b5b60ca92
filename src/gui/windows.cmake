# target_sources(quillon_gui PRIVATE ...) for each family's windows.
target_sources(quillon_gui PRIVATE
  text/AppletPropsWindow.cpp
  text/AppletPropsWindow.h
  text/DynaButWindow.cpp
  text/DynaButWindow.h
)
target_sources(quillon_gui PRIVATE effects/ImageEffectsWindow.cpp effects/ImageEffectsWindow.h)
target_sources(quillon_gui PRIVATE
  pages/FadeWindow.cpp
  pages/FadeWindow.h
  pages/PageForms.h
  pages/PasswordWindow.cpp
  pages/PasswordWindow.h
  pages/StatusBarWindow.cpp
  pages/StatusBarWindow.h
)
target_sources(quillon_gui PRIVATE
  text/ClockWindow.cpp
  text/ClockWindow.h
  text/SwirlyWindow.cpp
  text/SwirlyWindow.h
  text/TextForms.h
  text/TyperWindow.cpp
  text/TyperWindow.h
)
target_sources(quillon_gui PRIVATE
  animator/AnimWindow.cpp
  animator/AnimWindow.h
  animator/AnimWizardWindow.cpp
  animator/AnimWizardWindow.h
  animator/BBWizardWindow.cpp
  animator/BBWizardWindow.h
  animator/EditListModel.cpp
  animator/EditListModel.h
  animator/FrameListModel.h
  animator/ImgPropsWindow.cpp
  animator/ImgPropsWindow.h
  animator/WizardPages.cpp
  animator/WizardPages.h
)
