# Sourced first by ./play and ./test: CMake takes a semicolon in a path for
# a list separator and cannot build in such a folder, so say so at once, in
# one line, with the fix, rather than after the packages and a wall of errors.
#   check_build_path FOLDER...
check_build_path() {
  local folder
  for folder in "$@"; do
    case $folder in
    *';'*)
      echo "Лимбасто: в пути «$folder» есть точка с запятой, а в такой папке CMake собрать игру не может: перенесите её в другую папку, без «;» / the path holds a semicolon, in which CMake cannot build: move it to another folder, without \";\"" >&2
      exit 1
      ;;
    esac
  done
}
