# Script mode (cmake -P). Inputs: QZ_BUILD_DIR, QZ_WORK_DIR,
# QZ_CONSUMER_SOURCE_DIR, QZ_GENERATOR, QZ_CXX_COMPILER, QZ_BUILD_TYPE,
# QZ_CXX_FLAGS and QZ_LINK_FLAGS (space-separated).
cmake_minimum_required(VERSION 3.25)

function(qz_run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
  message(STATUS "${what}: ok")
  set(QZ_LAST_OUTPUT "${out}" PARENT_SCOPE)
endfunction()

set(prefix ${QZ_WORK_DIR}/prefix)
file(REMOVE_RECURSE ${QZ_WORK_DIR})
qz_run("install" ${CMAKE_COMMAND} --install ${QZ_BUILD_DIR} --prefix ${prefix})

string(STRIP "${QZ_CXX_FLAGS}" cxx_flags)
string(STRIP "${QZ_LINK_FLAGS}" link_flags)
separate_arguments(cxx_flag_list UNIX_COMMAND "${cxx_flags}")
separate_arguments(link_flag_list UNIX_COMMAND "${link_flags}")

# 1. The exported CMake package.
set(cmake_build ${QZ_WORK_DIR}/cmake-consumer)
qz_run("configure consumer" ${CMAKE_COMMAND}
  -S ${QZ_CONSUMER_SOURCE_DIR} -B ${cmake_build} -G ${QZ_GENERATOR}
  -DCMAKE_CXX_COMPILER=${QZ_CXX_COMPILER}
  -DCMAKE_BUILD_TYPE=${QZ_BUILD_TYPE}
  -DCMAKE_PREFIX_PATH=${prefix}
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
  "-DCMAKE_CXX_FLAGS=${cxx_flags}"
  "-DCMAKE_EXE_LINKER_FLAGS=${link_flags}")
qz_run("build consumer" ${CMAKE_COMMAND} --build ${cmake_build})
qz_run("run consumer" ${cmake_build}/qz_consumer)
message(STATUS "${QZ_LAST_OUTPUT}")

# 2. The pkg-config file, read from the installed tree only.
find_program(PKG_CONFIG pkg-config REQUIRED)
file(GLOB_RECURSE pc_file ${prefix}/*/qzmm_vlcomponent.pc)
if(NOT pc_file)
  message(FATAL_ERROR "qzmm_vlcomponent.pc was not installed")
endif()
get_filename_component(pc_dir ${pc_file} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
set(ENV{PKG_CONFIG_LIBDIR} ${pc_dir})
qz_run("pkg-config" ${PKG_CONFIG} --cflags --libs qzmm_vlcomponent)
string(STRIP "${QZ_LAST_OUTPUT}" pc_flags)
separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
get_filename_component(lib_dir ${pc_dir} DIRECTORY)
set(pc_binary ${QZ_WORK_DIR}/pkgconfig-consumer)
qz_run("compile consumer with pkg-config flags" ${QZ_CXX_COMPILER} -std=c++17 ${cxx_flag_list}
  ${QZ_CONSUMER_SOURCE_DIR}/main.cpp ${pc_flags} ${link_flag_list} -Wl,-rpath,${lib_dir}
  -o ${pc_binary})
qz_run("run pkg-config consumer" ${pc_binary})

# The installed headers that include Boost compile with the pkg-config flags.
qz_run("pkg-config cflags" ${PKG_CONFIG} --cflags qzmm_vlcomponent)
string(STRIP "${QZ_LAST_OUTPUT}" pc_cflags)
separate_arguments(pc_cflags UNIX_COMMAND "${pc_cflags}")
file(GLOB_RECURSE installed_headers ${prefix}/include/*.h)
set(boost_users 0)
foreach(header IN LISTS installed_headers)
  file(STRINGS ${header} boost_includes REGEX "^#include <boost/")
  if(boost_includes)
    math(EXPR boost_users "${boost_users} + 1")
    file(WRITE ${QZ_WORK_DIR}/boost_user.cpp "#include \"${header}\"\n")
    qz_run("compile ${header} with pkg-config flags" ${QZ_CXX_COMPILER} -std=c++17 ${cxx_flag_list} ${pc_cflags}
      -fsyntax-only ${QZ_WORK_DIR}/boost_user.cpp)
  endif()
endforeach()
if(boost_users EQUAL 0)
  message(FATAL_ERROR "no installed header includes Boost: the check above tests nothing")
endif()
