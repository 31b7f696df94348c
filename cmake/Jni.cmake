# Finds the JDK that `javac` belongs to. Playing on the desktop needs none; the checks do.
if(SWEETSHOP_CHECKS)
  set(jdk_required REQUIRED)
endif()

find_program(JAVAC javac ${jdk_required})
if(JAVAC)
  file(REAL_PATH ${JAVAC} real_javac)
  get_filename_component(JDK_HOME ${real_javac}/../.. ABSOLUTE)
endif()
find_path(JNI_INCLUDE_DIR jni.h HINTS ${JDK_HOME}/include ${jdk_required})

if(JNI_INCLUDE_DIR)
  add_library(JniHeaders INTERFACE IMPORTED)
  target_include_directories(JniHeaders INTERFACE ${JNI_INCLUDE_DIR})
  if(EXISTS ${JNI_INCLUDE_DIR}/linux)
    target_include_directories(JniHeaders INTERFACE ${JNI_INCLUDE_DIR}/linux)
  endif()
endif()
