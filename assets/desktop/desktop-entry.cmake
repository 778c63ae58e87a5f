# Writes the desktop entry of a game folder, pointing at that folder wherever
# it lies:
#   cmake -DGAME_DIR=<game folder> -DOUT=<file.desktop> -P desktop-entry.cmake
# The icon is the folder's limbasto.png.
# The windows of all three programs carry the instance name "limbasto" in
# their WM_CLASS, so a task bar groups them under this entry.
# An installed game's entry names the launcher on the PATH and the themed icon:
#   cmake -DLAUNCHER=limbasto -DOUT=<file.desktop> -P desktop-entry.cmake
if(NOT OUT OR (NOT GAME_DIR AND NOT LAUNCHER))
  message(FATAL_ERROR "usage: cmake (-DGAME_DIR=<game folder> | -DLAUNCHER=<name>) -DOUT=<file.desktop> -P desktop-entry.cmake")
endif()

# A string value: a backslash is written doubled, a line break as \n.
function(desktop_string out value)
  string(REPLACE [[\]] [[\\]] s "${value}")
  string(REPLACE "\n" [[\n]] s "${s}")
  string(REPLACE "\t" [[\t]] s "${s}")
  set(${out} "${s}" PARENT_SCOPE)
endfunction()

# One argument of Exec: in double quotes, with " ` $ \ escaped inside them and
# % doubled; the whole then obeys the string rule above, so a backslash of the
# quoting is itself doubled.
function(desktop_exec_argument out value)
  string(REPLACE [[\]] [[\\]] s "${value}")
  string(REPLACE [["]] [[\"]] s "${s}")
  string(REPLACE [[`]] [[\`]] s "${s}")
  string(REPLACE [[$]] [[\$]] s "${s}")
  string(REPLACE [[%]] [[%%]] s "${s}")
  desktop_string(s "\"${s}\"")
  set(${out} "${s}" PARENT_SCOPE)
endfunction()

if(LAUNCHER)
  # A plain command name on the PATH needs no quoting.
  set(exec "${LAUNCHER}")
  set(try_exec_line "")
  set(icon limbasto)
else()
  file(REAL_PATH "${GAME_DIR}" game)
  desktop_exec_argument(exec "${game}/Zari")
  desktop_string(try_exec "${game}/Zari")
  set(try_exec_line "TryExec=${try_exec}\n")
  desktop_string(icon "${game}/limbasto.png")
endif()

file(WRITE "${OUT}" "[Desktop Entry]
Type=Application
Version=1.4
Name=Лимбасто
GenericName=Детективный квест
GenericName[en]=Detective adventure
Comment=Червячок-сыщик ищет похищенного сына президента: игра для детей в трёх частях
Comment[en]=A worm detective rescues the president's kidnapped son: a children's adventure in three episodes
Icon=${icon}
${try_exec_line}Exec=${exec}
Terminal=false
StartupWMClass=limbasto
Categories=Game;AdventureGame;KidsGame;
Keywords=game;adventure;quest;kids;игра;квест;сыщик;
Actions=continue;

[Desktop Action continue]
Name=Продолжить игру
Name[en]=Continue the game
Exec=${exec} --continue
")
