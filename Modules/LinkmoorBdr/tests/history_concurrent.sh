# Sixteen hosts add a URL each to one history at the same time: every entry stays, each
# under a number of its own, and the count says sixteen.
export XDG_CONFIG_HOME=$PWD/config
mkdir -p site
for i in $(seq 1 16); do
  sed "s/NUM/$i/" "$SCRIPT" > "run$i.zova"
done
for i in $(seq 1 16); do
  "$ZOVA" run "run$i.zova" > "run$i.out" &
done
wait
cat run*.out | sort | uniq -c
echo "-- entries"
grep -c '^Url[0-9]*=' site/urls.ini
sed -n 's/^Url\([0-9]*\)=.*/\1/p' site/urls.ini | sort -n | tr '\n' ' '; echo
sed -n 's/^Url[0-9]*=//p' site/urls.ini | sort -V | tr '\n' ' '; echo
echo "-- count"
cat config/zova/settings/zovaconcurrenthistory.ini
