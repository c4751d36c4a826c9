# Fails when a dialog under ROOT/View is not registered, when a class still derives from a least
# form (LeastDialog or the FeatureDialog template) or either header remains, when a least form's
# recording accessor remains, when a hook a screen owns is not installed at launch (ROOT/App), or
# when DataManager::getRecommendTaskItem is still the empty stand-in.
#   cmake -DROOT=<dir> [-DTABLE=<pending file>] -P DialogAudit.cmake
# Prints one line per problem, naming file and class, one per problem held back by the pending
# list, and the bases it found.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "DialogAudit: ROOT is not set")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# What other branches are finishing, one line each: "Class|file|who finishes it". A pending entry
# holds back the problems of that class (or of that file); one that no longer holds anything back
# is stale and fails, so the list empties as the work lands.
set(VARNHELM_DIALOG_AUDIT_PENDING
  "BuyMultiGoodsDialog|View/Shop/BuyMultiGoodsDialog.h|the goods screens"
  "FeatureDialog|View/Dialog/FeatureDialog.h|the market converts the last user"
  "GeneralTitleBar::setMoneyShopOpener|App|the gold shop installs it"
  "GoodsFace::setDescriptionOpener|App|the goods screens install it"
  "GoodsUtil::setGoodsPopupShower|App|the goods screens install it"
  "DataManager::getRecommendTaskItem|Model/DataManager.cpp|the tasks bring the rule"
  "LeastDialog|Core/Dialog/LeastDialog.h|deleted once the screens below are done"
  "LotterySpinDialog|View/Progress/LotterySpinDialog.h|the progress screens"
  "MainGoodsDialog|View/Shop/MainGoodsDialog.h|the goods screens"
  "MainInfoDialog|View/Progress/MainInfoDialog.h|the progress screens"
  "MarketDialog|View/Shop/MarketDialog.h|the market"
  "MoneyShopDialog|View/Shop/MoneyShopDialog.h|the gold shop"
  "MoveCityAdvancedDialog|View/Shop/MoveCityAdvancedDialog.h|the goods screens"
  "NoEnoughGoldDialog|View/Shop/NoEnoughGoldDialog.h|the gold shop"
  "NobilityDialog|View/Progress/NobilityDialog.h|the progress screens"
  "OnlineRewardDialog|View/Progress/OnlineRewardDialog.h|the progress screens"
  "SignDialog|View/Progress/SignDialog.h|the progress screens"
  "TargetDialog|View/Progress/TargetDialog.h|the tasks"
  "TaskDetailDialog|View/Progress/TaskDetailDialog.h|the tasks"
  "TaskDialog|View/Progress/TaskDialog.h|the tasks"
  "TaskUtil::setGuideShower|App|the tasks install it"
)
# The hooks the screens own, each "name|what installs it, as a regular expression" found under
# ROOT/App.
set(VARNHELM_DIALOG_AUDIT_HOOKS
  "GeneralTitleBar::setMoneyShopOpener|setMoneyShopOpener\\("
  "GoodsFace::setDescriptionOpener|setDescriptionOpener\\("
  "GoodsUtil::setGoodsPopupShower|setGoodsPopupShower\\("
  "TaskUtil::setGuideShower|setGuideShower\\("
  "HandlerHooks::noEnoughGold|noEnoughGold\\.install|NoEnoughGoldDialog::installAsHandlerHook\\("
)
if(TABLE)
  include("${TABLE}")
endif()

set(problems "")
set(held "")
# A problem of <name> in <file>: held back by a pending entry of that class or file.
function(report name file text)
  foreach(entry IN LISTS VARNHELM_DIALOG_AUDIT_PENDING)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 pname)
    list(GET parts 1 pfile)
    if(pname STREQUAL name OR (pfile STREQUAL file AND NOT pfile STREQUAL "App"))
      message("pending: ${file}: ${name} ${text}")
      set(held "${held};${entry}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message("${file}: ${name} ${text}")
  set(problems "${problems};${file}" PARENT_SCOPE)
endfunction()

foreach(entry IN LISTS VARNHELM_DIALOG_AUDIT_PENDING)
  string(REPLACE "|" ";" parts "${entry}")
  list(LENGTH parts n)
  if(n LESS 3)
    message(SEND_ERROR "DialogAudit: the pending entry ${entry} gives no class, file or reason")
  endif()
endforeach()

# Every class with a base list, from the headers: its file, the text of its base list, whether it
# is a template.
file(GLOB_RECURSE headers RELATIVE "${ROOT}" "${ROOT}/*.h")
list(SORT headers)
set(classes "")
foreach(file IN LISTS headers)
  file(READ "${ROOT}/${file}" text)
  # Comments could name a class in passing.
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REGEX MATCHALL "(template[ \t\n]*<[^>]*>[ \t\n]*)?class[ \t\n]+[A-Za-z_0-9]+[ \t\n]*(final[ \t\n]*)?:[^{;]*\\{" decls "${text}")
  foreach(decl IN LISTS decls)
    string(REGEX MATCH "class[ \t\n]+([A-Za-z_0-9]+)[ \t\n]*(final[ \t\n]*)?:" _ "${decl}")
    set(name "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "^.*class[ \t\n]+[A-Za-z_0-9]+[ \t\n]*(final[ \t\n]*)?:" "" bases "${decl}")
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z_0-9]*" words "${bases}")
    set(is_template 0)
    if(decl MATCHES "^template")
      set(is_template 1)
    endif()
    list(APPEND classes "${name}")
    set(file_of_${name} "${file}")
    set(bases_of_${name} "${words}")
    set(template_of_${name} ${is_template})
    # Without a factory of its own a class is the shared base of the dialogs built on it.
    set(creatable_of_${name} 0)
    if(text MATCHES "ENGINE_CREATE_FUNC\\(${name}\\)" OR text MATCHES "static[ \t\n]+${name}[ \t\n]*\\*[ \t\n]*create[ \t\n]*\\(")
      set(creatable_of_${name} 1)
    endif()
  endforeach()
endforeach()

# The dialog classes: BaseDialog and whatever derives from one, directly, through a template's
# arguments (a least form wraps its base) or through a template base.
set(dialogs "BaseDialog")
set(grew 1)
while(grew)
  set(grew 0)
  foreach(name IN LISTS classes)
    if(name IN_LIST dialogs)
      continue()
    endif()
    foreach(word IN LISTS bases_of_${name})
      if(word IN_LIST dialogs)
        list(APPEND dialogs "${name}")
        set(grew 1)
        break()
      endif()
    endforeach()
  endforeach()
endwhile()

file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/*.cpp" "${ROOT}/*.h")
list(SORT sources)
set(registered "")
foreach(file IN LISTS sources)
  file(STRINGS "${ROOT}/${file}" lines REGEX "VH_REGISTER_(SHARED_)?DIALOG\\(")
  foreach(line IN LISTS lines)
    if(line MATCHES "VH_REGISTER_(SHARED_)?DIALOG\\(([A-Za-z_0-9]+)")
      list(APPEND registered "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endforeach()

set(count 0)
set(bases "")
foreach(name IN LISTS dialogs)
  if(name STREQUAL "BaseDialog")
    continue()
  endif()
  set(file "${file_of_${name}}")
  if(NOT file MATCHES "^View/")
    continue()
  endif()
  math(EXPR count "${count} + 1")
  foreach(least IN ITEMS LeastDialog FeatureDialog)
    if(least IN_LIST bases_of_${name})
      report("${name}" "${file}" "derives from ${least}")
    endif()
  endforeach()
  if(template_of_${name} OR NOT creatable_of_${name})
    list(APPEND bases "${name}")
    continue()
  endif()
  if(name IN_LIST registered)
    continue()
  endif()
  report("${name}" "${file}" "is a dialog and is not registered")
endforeach()

foreach(header IN ITEMS "Core/Dialog/LeastDialog.h|LeastDialog" "View/Dialog/FeatureDialog.h|FeatureDialog")
  string(REPLACE "|" ";" parts "${header}")
  list(GET parts 0 path)
  list(GET parts 1 name)
  if(EXISTS "${ROOT}/${path}")
    report("${name}" "${path}" "remains: a least form's header")
  endif()
endforeach()

set(accessors "getPrepareArgs|getPrepareCount|notePrepare|isPrepared|getSwitchCount")
foreach(file IN LISTS sources)
  file(STRINGS "${ROOT}/${file}" lines REGEX "(^|[^A-Za-z_0-9])(${accessors})([^A-Za-z_0-9]|$)")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "(^|[^A-Za-z_0-9])(${accessors})([^A-Za-z_0-9]|$)" _ "${line}")
    get_filename_component(owner "${file}" NAME_WE)
    report("${owner}" "${file}" "keeps ${CMAKE_MATCH_2}, a least form's recording accessor")
  endforeach()
endforeach()

file(GLOB_RECURSE app_sources "${ROOT}/App/*.cpp")
set(app_text "")
foreach(file IN LISTS app_sources)
  file(READ "${file}" text)
  string(APPEND app_text "${text}")
endforeach()
foreach(entry IN LISTS VARNHELM_DIALOG_AUDIT_HOOKS)
  string(FIND "${entry}" "|" at)
  string(SUBSTRING "${entry}" 0 ${at} name)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${entry}" ${at} -1 pattern)
  if(NOT app_text MATCHES "${pattern}")
    report("${name}" "App" "is not installed at launch")
  endif()
endforeach()

# The empty stand-in returns a default record and does nothing else.
set(data_file "Model/DataManager.cpp")
if(EXISTS "${ROOT}/${data_file}")
  file(READ "${ROOT}/${data_file}" text)
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  if(text MATCHES "MemTaskItemInfo[ \t\n]+DataManager::getRecommendTaskItem\\(\\)[ \t\n]*const[ \t\n]*\\{([^}]*)\\}")
    string(REGEX REPLACE "[ \t\n]" "" body "${CMAKE_MATCH_1}")
    if(body MATCHES "^return(MemTaskItemInfo\\(\\)|MemTaskItemInfo\\{\\}|\\{\\});$")
      report("DataManager::getRecommendTaskItem" "${data_file}" "is the empty stand-in")
    endif()
  endif()
endif()

foreach(entry IN LISTS VARNHELM_DIALOG_AUDIT_PENDING)
  if(NOT entry IN_LIST held)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 file)
    message("stale pending: ${file}: ${name}")
    list(APPEND problems "${file}")
  endif()
endforeach()

list(JOIN bases ", " shown)
message("bases, made only through the dialogs built on them: ${shown}")
list(FILTER problems EXCLUDE REGEX "^$")
list(LENGTH problems failures)
if(failures GREATER 0)
  message(FATAL_ERROR "DialogAudit: ${failures} problem(s) among ${count} dialog classes")
endif()
message("DialogAudit: ${count} dialog classes read, each registered or a base; no least form outside the pending list")
