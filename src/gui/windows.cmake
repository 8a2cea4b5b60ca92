# target_sources(quillon_gui PRIVATE ...) for each family's windows.
