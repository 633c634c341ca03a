# The settings store of this run holds the history's count (one entry so far); files
# cannot carry modes, so they are set here.
export XDG_CONFIG_HOME=$PWD/config
mkdir -p config/zova/settings
printf '[UrlManager]\r\nUrlCount= 1\r\n' > config/zova/settings/zovalistrewrites.ini
chmod 600 site/private.txt
umask 027
"$ZOVA" run "$SCRIPT"
echo "-- the link stays, its target is replaced, the backup holds the old list"
stat -c '%F %N' site/anchors.txt
sed -n l shared/anchors.txt site/anchors.bak
echo "-- the history: the new line only"
sed -n l site/urls.ini
echo "-- modes"
stat -c "%a %n" site/private.txt site/private.bak site/fresh.txt site/fresh.bak
sed -n l site/private.txt site/private.bak
echo "-- nothing left behind"
ls -A site shared
