# The restore of call_in_place_restore, the document another user's: only root may give
# it away.
if [ "$(id -u)" -ne 0 ]; then
  echo "needs root, to give the document to another user" >&2
  exit 77
fi
OWNER=4242
. "${SCRIPT%_of_another_user.zova}.sh"
