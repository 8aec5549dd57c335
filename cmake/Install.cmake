# Install rules: libraries, headers, the exported CMake package and the
# pkg-config file. Everything lands under one include root so that the three
# header trees of the package cannot clash with other installed headers.
include(CMakePackageConfigHelpers)

set(QZ_INSTALL_INCLUDE_ROOT ${CMAKE_INSTALL_INCLUDEDIR}/qzmm_vlcomponent)
set(QZ_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/qzmm_vlcomponent)

# The platform's object libraries reach q5xplatform only as $<TARGET_OBJECTS>,
# so they stay out of the export set (q5xplatform names their installed headers).
install(TARGETS qzmm_vlcomponent q5xplatform
  EXPORT qzmm_vlcomponentTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Every standin/ folder holds the stand-in's test hooks, which stay in the
# build tree.
set(QZ_HEADER_PATTERNS PATTERN "*.h" PATTERN "*.hpp" PATTERN "*.inl" PATTERN standin EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/mm_vlcomponent/
  DESTINATION ${QZ_INSTALL_INCLUDE_ROOT}/mm_vlcomponent
  FILES_MATCHING ${QZ_HEADER_PATTERNS})
# Every platform component's include tree merges into one directory.
file(GLOB QZ_PLATFORM_INCLUDE_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/platform/*/include)
foreach(dir IN LISTS QZ_PLATFORM_INCLUDE_DIRS)
  install(DIRECTORY ${dir}/
    DESTINATION ${QZ_INSTALL_INCLUDE_ROOT}/platform
    FILES_MATCHING ${QZ_HEADER_PATTERNS})
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/bindings/
  DESTINATION ${QZ_INSTALL_INCLUDE_ROOT}/bindings
  FILES_MATCHING ${QZ_HEADER_PATTERNS})

install(EXPORT qzmm_vlcomponentTargets
  NAMESPACE qzmm_vlcomponent::
  DESTINATION ${QZ_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/qzmm_vlcomponentConfig.cmake.in
  ${PROJECT_BINARY_DIR}/qzmm_vlcomponentConfig.cmake
  INSTALL_DESTINATION ${QZ_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/qzmm_vlcomponentConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/qzmm_vlcomponentConfig.cmake
  ${PROJECT_BINARY_DIR}/qzmm_vlcomponentConfigVersion.cmake
  DESTINATION ${QZ_INSTALL_CMAKEDIR})

# The .pc file locates the prefix from its own directory, so the tree stays
# valid wherever `cmake --install --prefix` puts it.
set(QZ_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH QZ_PKGCONFIG_TO_PREFIX /${QZ_PKGCONFIG_DIR} /)
string(REGEX REPLACE "/$" "" QZ_PKGCONFIG_TO_PREFIX "${QZ_PKGCONFIG_TO_PREFIX}")
# Boost ships no .pc file on Debian: its include directory goes into Cflags
# unless the compiler searches it anyway.
set(QZ_PKGCONFIG_BOOST_CFLAGS "")
foreach(dir IN LISTS Boost_INCLUDE_DIRS)
  if(NOT dir IN_LIST CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    string(APPEND QZ_PKGCONFIG_BOOST_CFLAGS " -I${dir}")
  endif()
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/qzmm_vlcomponent.pc.in
  ${PROJECT_BINARY_DIR}/qzmm_vlcomponent.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/qzmm_vlcomponent.pc DESTINATION ${QZ_PKGCONFIG_DIR})
