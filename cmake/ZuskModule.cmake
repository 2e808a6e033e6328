# Helpers that build one engine-style module: an OBJECT library (so that static registration
# survives linking), its Public/Private split, and the reflection code the header tool writes
# for its reflected headers.

set(ZUSK_GENERATED_ROOT "${CMAKE_BINARY_DIR}/Intermediate")

# zusk_add_module(<Name>
#     SOURCES <files...>                  module sources, relative to the current folder
#     [PUBLIC_DEPENDS <modules...>]       modules whose public headers this module's headers use
#     [PRIVATE_DEPENDS <modules...>]
#     [REFLECTED_HEADERS <headers...>]    headers the header tool reads, in registration order
#     [PACKAGE <path>])                   script package, "/Script/<Name>" by default
function(zusk_add_module Name)
	cmake_parse_arguments(ARG "" "PACKAGE" "SOURCES;PUBLIC_DEPENDS;PRIVATE_DEPENDS;REFLECTED_HEADERS" ${ARGN})
	if(NOT ARG_PACKAGE)
		set(ARG_PACKAGE "/Script/${Name}")
	endif()

	set(GeneratedDir "${ZUSK_GENERATED_ROOT}/${Name}")
	set(GeneratedSources "")
	if(ARG_REFLECTED_HEADERS)
		set(HeaderPaths "")
		set(GeneratedFiles "")
		foreach(Header IN LISTS ARG_REFLECTED_HEADERS)
			get_filename_component(HeaderPath "${Header}" ABSOLUTE)
			get_filename_component(Stem "${Header}" NAME_WE)
			list(APPEND HeaderPaths "${HeaderPath}")
			list(APPEND GeneratedFiles "${GeneratedDir}/${Stem}.generated.h")
		endforeach()
		# One source for the whole module: its static registration then runs in declaration order.
		list(APPEND GeneratedFiles "${GeneratedDir}/${Name}.gen.cpp")
		list(APPEND GeneratedSources "${GeneratedDir}/${Name}.gen.cpp")
		add_custom_command(
			OUTPUT ${GeneratedFiles}
			COMMAND ZuskHeaderTool --module ${Name} --package ${ARG_PACKAGE} --output "${GeneratedDir}" ${HeaderPaths}
			DEPENDS ZuskHeaderTool ${HeaderPaths}
			COMMENT "Generating reflection code for ${Name}"
			VERBATIM)
	endif()

	add_library(${Name} OBJECT ${ARG_SOURCES} ${GeneratedSources})
	target_include_directories(${Name}
		PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/Public" "${GeneratedDir}"
		PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/Private")
	target_link_libraries(${Name} PUBLIC ${ARG_PUBLIC_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
endfunction()
