# The sources of espeak-ng's library as this project compiles it (synthesis
# into memory only), below ESPEAK_DIR: for msc.dll and for the build's own
# voice-clip tool (resources/voice/synth).
set(ESPEAK_LIB_DIR ${ESPEAK_DIR}/libespeak-ng)
set(ESPEAK_SOURCES
  ${ESPEAK_LIB_DIR}/common.c ${ESPEAK_LIB_DIR}/mnemonics.c ${ESPEAK_LIB_DIR}/error.c
  ${ESPEAK_LIB_DIR}/ieee80.c ${ESPEAK_LIB_DIR}/compiledata.c ${ESPEAK_LIB_DIR}/compiledict.c
  ${ESPEAK_LIB_DIR}/dictionary.c ${ESPEAK_LIB_DIR}/encoding.c ${ESPEAK_LIB_DIR}/intonation.c
  ${ESPEAK_LIB_DIR}/langopts.c ${ESPEAK_LIB_DIR}/numbers.c ${ESPEAK_LIB_DIR}/phoneme.c
  ${ESPEAK_LIB_DIR}/phonemelist.c ${ESPEAK_LIB_DIR}/readclause.c ${ESPEAK_LIB_DIR}/setlengths.c
  ${ESPEAK_LIB_DIR}/soundicon.c ${ESPEAK_LIB_DIR}/spect.c ${ESPEAK_LIB_DIR}/ssml.c
  ${ESPEAK_LIB_DIR}/synthdata.c ${ESPEAK_LIB_DIR}/synthesize.c ${ESPEAK_LIB_DIR}/tr_languages.c
  ${ESPEAK_LIB_DIR}/translate.c ${ESPEAK_LIB_DIR}/translateword.c ${ESPEAK_LIB_DIR}/voices.c
  ${ESPEAK_LIB_DIR}/wavegen.c ${ESPEAK_LIB_DIR}/speech.c ${ESPEAK_LIB_DIR}/espeak_api.c
  ${ESPEAK_DIR}/ucd-tools/src/case.c ${ESPEAK_DIR}/ucd-tools/src/categories.c
  ${ESPEAK_DIR}/ucd-tools/src/ctype.c ${ESPEAK_DIR}/ucd-tools/src/proplist.c
  ${ESPEAK_DIR}/ucd-tools/src/scripts.c ${ESPEAK_DIR}/ucd-tools/src/tostring.c)
