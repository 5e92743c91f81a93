# Build settings with development defaults. A release build passes its own file with
# -DVORANTH2_CONFIG_FILE=... ; nothing here is logged at run time.
set(VORANTH2_SAVE_AES_KEY "" CACHE STRING "16-character key of the saved records")
set(VORANTH2_SAVE_AES_IV "" CACHE STRING "16-character initialisation vector of the saved records")
set(VORANTH2_ANALYTICS_DEV_KEY "" CACHE STRING "Attribution analytics developer key")
set(VORANTH2_WEB_BASE_URL "http://127.0.0.1" CACHE STRING "Game web site base address")
set(VORANTH2_STORE_URL "" CACHE STRING "Application store page")
set(VORANTH2_PORTAL_URL "" CACHE STRING "Portal site")
set(VORANTH2_ASSET_DOWNLOAD_SCENE "AssetDownload" CACHE STRING "Name of the asset-download scene")
