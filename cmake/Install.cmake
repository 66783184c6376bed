# The program looks for its resources in ../share/glimmora.
install(TARGETS glimmora DESTINATION bin)
install(DIRECTORY resources/ DESTINATION share/glimmora)
get_property(made GLOBAL PROPERTY MADE_RESOURCE_FOLDERS)
install(DIRECTORY ${made} DESTINATION share/glimmora)

install(FILES packaging/glimmora.desktop DESTINATION share/applications)
install(FILES resources/Pictures/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME glimmora.svg)
