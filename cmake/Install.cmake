# The program looks for its resources in ../share/glimmora.
install(TARGETS glimmora DESTINATION bin)
install(DIRECTORY resources/ DESTINATION share/glimmora)
get_property(made GLOBAL PROPERTY MADE_RESOURCE_FOLDERS)
install(DIRECTORY ${made} DESTINATION share/glimmora)

install(CODE "set(GLIMMORA_BINARY_DIR [[${PROJECT_BINARY_DIR}]])")
install(SCRIPT cmake/DesktopEntry.cmake)
install(FILES resources/Pictures/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME glimmora.svg)
