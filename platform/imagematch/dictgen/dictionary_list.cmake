# The recognition dictionaries the guide client loads from its program folder,
# by the slot it loads them into: "<file>|<generator arguments besides the font
# and the output>". Read by dictionaries.cmake (the build) and
# make_dictionaries.cmake (the generator run).
set(LUMORA_DICTIONARY_TABLE
  # 0: the editor's dialog text, 13 px (10 pt)
  "宋体102.txt|--size 13 --set ascii --set gb2312"
  # 1: its panel and menu text, 12 px (9 pt), the one selected at start-up
  "st.txt|--size 12 --set ascii --set gb2312"
  # 2: the brush size in the options bar
  "BiShuaDaXiao.txt|--size 12 --chars 0123456789px")
