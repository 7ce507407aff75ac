# The four built-in fonts come from Debian's font packages (see scripts/install-deps.sh)
# and are copied at configure time into Assets/Fonts under the names the game loads:
#   FreeSans.ttf        FreeSans (fonts-freefont-ttf), the plain text face
#   Crazy Metro.otf     Bebas Neue (fonts-bebas-neue), the display face
#   edo.ttf             Kaushan Script (fonts-kaushanscript), the brush face
#   cella.regular.otf   Linden Hill (fonts-lindenhill), the serif face
# FreeType reads a face by its content, so an OpenType file under a .ttf name loads fine.
set(DORVEL_FONT_FOLDER "${CMAKE_SOURCE_DIR}/Assets/Fonts")
set(DORVEL_FONTS
  "/usr/share/fonts/truetype/freefont/FreeSans.ttf|FreeSans.ttf"
  "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf|Crazy Metro.otf"
  "/usr/share/fonts/opentype/kaushanscript/KaushanScript-Regular.otf|edo.ttf"
  "/usr/share/fonts/truetype/lindenhill/LindenHill.otf|cella.regular.otf"
)

file(MAKE_DIRECTORY "${DORVEL_FONT_FOLDER}")
foreach(entry IN LISTS DORVEL_FONTS)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 font_source)
  list(GET parts 1 font_name)
  if(EXISTS "${font_source}")
    file(COPY_FILE "${font_source}" "${DORVEL_FONT_FOLDER}/${font_name}" ONLY_IF_DIFFERENT)
  else()
    message(WARNING "Font ${font_source} is missing (run scripts/install-deps.sh); text in that face will not show")
  endif()
endforeach()
