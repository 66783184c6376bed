# Run by `cmake --install`: writes the desktop entry, naming the program by its path under the prefix, whose
# bin folder is seldom on PATH. The prefix is only known now.
# A relative prefix is taken from the folder that the install runs in, as the files are.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE exec)
cmake_path(APPEND exec bin glimmora)
# A path with a space or another reserved character is quoted, and inside quotes these four are escaped.
if(exec MATCHES "[][ \t\n\"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
# Then the escapes of every value of the file, and a per cent sign that is no field code.
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\n" "\\n" exec "${exec}")
string(REPLACE "\t" "\\t" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")

configure_file("${CMAKE_CURRENT_LIST_DIR}/../packaging/glimmora.desktop.in" "${GLIMMORA_BINARY_DIR}/glimmora.desktop"
               @ONLY)
file(INSTALL "${GLIMMORA_BINARY_DIR}/glimmora.desktop" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
