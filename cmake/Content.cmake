# The programs find their files in share/brakvel, beside them in the build folder or one level up once installed.
set(share ${PROJECT_BINARY_DIR}/share/brakvel)

# content is a real folder of links, so that "content/../fonts" leads to the fonts beside it.
file(GLOB content_folders CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR} content/*)
file(MAKE_DIRECTORY ${share}/content)
foreach(folder ${content_folders})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${share}/${folder} SYMBOLIC)
endforeach()

find_path(INTER_FOLDER Inter-Regular.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/inter inter OTF REQUIRED)
foreach(weight Regular SemiBold Bold ExtraBold BlackItalic)
  file(COPY ${INTER_FOLDER}/Inter-${weight}.otf DESTINATION ${share}/fonts)
endforeach()

install(TARGETS brakvel)
install(DIRECTORY content ${share}/fonts DESTINATION share/brakvel)
