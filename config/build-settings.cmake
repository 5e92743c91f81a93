# Build settings with development defaults. A release build passes its own file with
# -DVORANTH2_CONFIG_FILE=... ; nothing here is logged at run time.
# An empty cached value (from an older configure) takes the development default.
if("${VORANTH2_SAVE_AES_KEY}" STREQUAL "")
  set(VORANTH2_SAVE_AES_KEY "DevSaveKey0Vor2A" CACHE STRING "16-character key of the saved records" FORCE)
endif()
if("${VORANTH2_SAVE_AES_IV}" STREQUAL "")
  set(VORANTH2_SAVE_AES_IV "DevSaveIV00Vor2B" CACHE STRING "16-character initialisation vector of the saved records" FORCE)
endif()
if("${VORANTH2_ANALYTICS_DEV_KEY}" STREQUAL "")
  set(VORANTH2_ANALYTICS_DEV_KEY "DevAttribKey0000Vor2aa" CACHE STRING "Attribution analytics developer key (22 letters and digits)" FORCE)
endif()
# Where the 16-character key and initialisation vector of enciphered server bodies start
# inside the 64-digit SHA-256 text of the API version; the stand-in server reads the same.
set(VORANTH2_CDATA_KEY_OFFSET "8" CACHE STRING "Start of the body cipher key in the version digest text (0-48)")
set(VORANTH2_CDATA_IV_OFFSET "40" CACHE STRING "Start of the body cipher vector in the version digest text (0-48)")
set(VORANTH2_WEB_BASE_URL "http://127.0.0.1" CACHE STRING "Game web site base address")
set(VORANTH2_STORE_URL "" CACHE STRING "Application store page")
set(VORANTH2_PORTAL_URL "" CACHE STRING "Portal site")
set(VORANTH2_ASSET_DOWNLOAD_SCENE "AssetDownload" CACHE STRING "Name of the asset-download scene")
# Device facts of a headless build; the executable may override them from its settings.
set(VORANTH2_APP_VERSION "${PROJECT_VERSION}" CACHE STRING "Application version name")
set(VORANTH2_VERSION_CODE "1" CACHE STRING "Installed package version code (the build number)")
set(VORANTH2_DEVELOPMENT_BUILD ON CACHE BOOL "Development build: development-only objects stay visible")
set(VORANTH2_DEVICE_OS "Linux" CACHE STRING "Operating-system name reported by the device")
set(VORANTH2_DEVICE_MODEL "headless" CACHE STRING "Device model reported by the device")
set(VORANTH2_SCREEN_WIDTH "1334" CACHE STRING "Screen width in pixels")
set(VORANTH2_SCREEN_HEIGHT "750" CACHE STRING "Screen height in pixels")
set(VORANTH2_ASSET_ROOT_PATH "Assets/Quillmere/Lumivane3D/Bundles" CACHE STRING "Project folder of the addressed asset kinds")
# The developer sign-in's preset API bases (development tools only): stand-in servers on this machine.
set(VORANTH2_DEV_STAGING_API_URL "http://127.0.0.1:8180" CACHE STRING "Developer sign-in: the staging server's API base")
set(VORANTH2_DEV_TEST_API_URL "http://127.0.0.1:8280" CACHE STRING "Developer sign-in: the test server's API base")
set(VORANTH2_DEV_PRODUCTION_API_URL "http://127.0.0.1:8380" CACHE STRING "Developer sign-in: the production server's API base")
