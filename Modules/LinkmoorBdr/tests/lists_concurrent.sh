# Sixteen hosts add a URL each to one history and an anchor each to one anchor list at
# the same time: every entry stays, each URL under a number of its own, the count says
# sixteen, and the anchor list holds all sixteen anchors.
export XDG_CONFIG_HOME=$PWD/config
mkdir -p site
bash "$AT_ONCE" 16
cat run*.out | sort | uniq -c
echo "-- entries"
grep -c '^Url[0-9]*=' site/urls.ini
sed -n 's/^Url\([0-9]*\)=.*/\1/p' site/urls.ini | sort -n | tr '\n' ' '; echo
sed -n 's/^Url[0-9]*=//p' site/urls.ini | sort -V | tr '\n' ' '; echo
echo "-- count"
cat config/zova/settings/zovaconcurrenthistory.ini
echo "-- anchors"
sed -n l site/anchors.txt | sort -V | tr '\n' ' '; echo
ls -A site
